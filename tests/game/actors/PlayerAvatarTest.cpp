/*
 * Checks the first and last names of a player's avatar: which are accepted, where random ones come
 * from, and how they reach the journal. The names live in a component of the avatar item, which
 * also holds the gender that decides the group for a first name. Setting a name changes the
 * avatar, and a separate save call journals it.
 */
#include <gmock/gmock.h>

#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "tests/support/PlayerFixture.h"

namespace {

constexpr int kPlayerAvatar = 3001;

class AvatarNames : public PlayerFixture {
protected:
    /// Whether the name is one of the group's texts, which are numbered from 1.
    static bool IsDrawnFrom(const std::string& group, int entries, const OptionalText& name) {
        for (int entry = 1; entry <= entries; ++entry) {
            if (name == Utils::LocalizationUtils::Get(group + std::to_string(entry))) {
                return true;
            }
        }
        return false;
    }

    // Must be declared before names, which is bound to a component of this item when the fixture
    // is built.
    const Ptr<Item::GameActorItem> avatar =
        GameData::Find<PlayerAvatarDescription>(kPlayerAvatar)->CreateDefaultGameActorItem();
    PlayerAvatarComponent& names = *avatar->FindComponent<PlayerAvatarComponent>();
};

TEST_F(AvatarNames, AreCheckedForTheirLengthsAndTheWordFilter) {
    // A first name takes 2 to 14 letters and a last name 1 to 14. The double name typed with
    // separate accents has 13 letters but 15 code points, so it passes only if an accent is
    // counted with its letter.
    const struct {
        const char* name;
        bool isFirstName;
        bool isLastName;
    } cases[] = {
        {"A", false, true},
        {"Al", true, true},
        {"Abcdefghijklmn", true, true},
        {"Abcdefghijklmno", false, false},
        {"Élodie", true, true},
        // As a player counts the letters: one with an accent typed apart is one.
        {"E\u0301", false, true},
        {"E\u0301lodie Ame\u0301lie", true, true},
        {"Mierda", false, false},
    };
    for (const auto& [name, isFirstName, isLastName] : cases) {
        EXPECT_EQ(names.IsFirstNameValid(name), isFirstName) << name;
        EXPECT_EQ(names.IsLastNameValid(name), isLastName) << name;
    }
}

TEST_F(AvatarNames, AreDrawnFromTheGroupOfTheirKindAndJournalledOneAtATime) {
    EXPECT_TRUE(IsDrawnFrom("FemaleName", 16, names.FirstName())) << "a new avatar is a woman";
    avatar->SetGender(Gender::MALE);
    // Replaces the woman's name, so the check below cannot be met by a leftover.
    names.SetFirstName("Al");
    names.RandomizeFirstName();
    EXPECT_TRUE(IsDrawnFrom("MaleName", 16, names.FirstName()));
    names.RandomizeLastName();
    EXPECT_TRUE(IsDrawnFrom("LastName", 12, names.LastName()));

    // Neither no name nor the name already set counts as a change.
    EXPECT_FALSE(names.SetLastName(std::nullopt));
    EXPECT_FALSE(names.SetLastName(names.LastName()));
    names.SaveFirstName();
    names.SaveLastName();
    const std::vector<JsonValue> commands = journal.TakeEntries();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0]["firstName"], JsonValue(*names.FirstName()));
    // Each save sends its own name alone, so saving one does not carry the other along.
    EXPECT_FALSE(commands[0].Has("lastName"));
    EXPECT_EQ(commands[1]["lastName"], JsonValue(*names.LastName()));
    EXPECT_FALSE(commands[1].Has("firstName"));
}

TEST_F(AvatarNames, ARandomGenderIsAlwaysOneOfTheTwo) {
    // One draw could miss ANY by luck, so several are made.
    for (int draw = 0; draw < 8; ++draw) {
        avatar->SetRandomGender();
        EXPECT_NE(avatar->gender, Gender::ANY);
    }
}

}  // namespace
