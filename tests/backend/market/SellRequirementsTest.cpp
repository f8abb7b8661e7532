/*
 * Checks how the conditions on selling goods are judged against the little that the server knows
 * of a player, and how that knowledge is read from his stored data. The first half parses small
 * XML groups and judges them for hand-made players, with three possible verdicts: met, unmet, or
 * unknown where the server cannot tell. The second half goes the other way, creating players in a
 * store and reading their level, progress and gems back. The two meet in RecordedPlayer, whose
 * fields may be empty, and an empty level is what makes a level requirement unknown.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backend/functions/market/RecordedPlayer.h"
#include "backend/functions/market/SellRequirements.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Xml.h"

using namespace Backend;
using Verdict = SellRequirements::Verdict;

namespace {

// The name of the root element does not matter to these tests, which is why some of them shorten
// it to s.
SellRequirements Read(const std::string& group) {
    return SellRequirements::Read(XmlElement::Parse(group));
}

// Without a progress of its own a level counts as just reached, so AtLevel(9) has progress 9.0,
// while AtLevel(5, 5.4) is part of the way to 6. AtLevel(std::nullopt) leaves both empty, like a
// record that tells nothing.
RecordedPlayer AtLevel(std::optional<int> level, std::optional<double> progress = std::nullopt) {
    if (!progress && level) {
        progress = *level;
    }
    return {.level = level, .levelProgress = progress};
}

}  // namespace

// Unmet only where what the server knows settles it as the game would: a kind that it cannot judge, or a level that
// the record does not tell, leaves a group to the game's word unless another child decides it.
TEST(SellRequirements, AreUnmetOnlyWhereWhatTheRecordTellsSettlesIt) {
    // Both ends of a range count as inside it: maxLevel 5 is unmet at level 6, and maxLevel 3 is
    // met at level 3. A group without children is met, but an empty choice is unmet because
    // nothing in it can be. The type of a group is read in either letter case.
    const struct {
        const char* what;
        const char* group;
        RecordedPlayer player;
        // In a plain group an unmet child outweighs an unknown one. In a choice an unknown child
        // beside an unmet one leaves the whole unknown, as it might still be met. An inverse turns
        // met into unmet but keeps unknown, so a doubt never becomes a refusal.
        Verdict verdict;
    } cases[] = {
        {"no condition", "<sellRequirements/>", AtLevel(1), Verdict::Met},
        {"below the level", R"(<sellRequirements><playerLevelRequirement level="10"/></sellRequirements>)", AtLevel(9),
         Verdict::Unmet},
        {"at the level", R"(<sellRequirements><playerLevelRequirement level="10"/></sellRequirements>)", AtLevel(10),
         Verdict::Met},
        {"past the highest level",
         R"(<sellRequirements><playerLevelRequirement level="2" maxLevel="5"/></sellRequirements>)", AtLevel(6),
         Verdict::Unmet},
        {"a level that the record does not tell",
         R"(<sellRequirements><playerLevelRequirement level="10"/></sellRequirements>)", AtLevel(std::nullopt),
         Verdict::Unknown},
        {"the stored level, which is the player's own once he is there",
         R"(<sellRequirements><playerLevelCustomDimensionRequirement level="4"/></sellRequirements>)", AtLevel(3),
         Verdict::Unmet},
        {"half way through a level",
         R"(<sellRequirements><playerLevelProgressRequirement level="5.5"/></sellRequirements>)", AtLevel(5, 5.4),
         Verdict::Unmet},
        {"what only the game counts",
         R"(<sellRequirements><ownSpecificItemRequirement itemId="41101"/></sellRequirements>)", AtLevel(20),
         Verdict::Unknown},
        {"what only the game counts beside an unmet level",
         R"(<sellRequirements><ownSpecificItemRequirement itemId="41101"/><playerLevelRequirement level="10"/></sellRequirements>)",
         AtLevel(9), Verdict::Unmet},
        {"either of two, one met",
         R"(<sellRequirements type="Or"><playerLevelRequirement level="10"/><playerLevelRequirement level="2" maxLevel="3"/></sellRequirements>)",
         AtLevel(3), Verdict::Met},
        {"either of two, neither met",
         R"(<sellRequirements type="or"><playerLevelRequirement level="10"/><falseRequirement/></sellRequirements>)",
         AtLevel(5), Verdict::Unmet},
        {"either of two, one that only the game can tell",
         R"(<sellRequirements><orRequirements><playerLevelRequirement level="10"/><platformRequirement platform="Android"/></orRequirements></sellRequirements>)",
         AtLevel(5), Verdict::Unknown},
        {"an empty choice", R"(<sellRequirements type="Or"/>)", AtLevel(5), Verdict::Unmet},
        {"not yet at a level",
         R"(<sellRequirements><inverseRequirement><playerLevelRequirement level="8"/></inverseRequirement></sellRequirements>)",
         AtLevel(8), Verdict::Unmet},
        {"not what only the game can tell",
         R"(<sellRequirements><inverseRequirement><isVisitingRequirement/></inverseRequirement></sellRequirements>)",
         AtLevel(8), Verdict::Unknown},
        {"an inverse of nothing", "<sellRequirements><inverseRequirement/></sellRequirements>", AtLevel(8),
         Verdict::Unmet},
        {"a group within the group",
         R"(<sellRequirements><requirements><playerLevelRequirement level="7"/></requirements></sellRequirements>)",
         AtLevel(6), Verdict::Unmet},
    };
    for (const auto& given : cases) {
        // For example, level 9 against an item requirement and level 10 gives unknown and unmet,
        // so the group is unmet; without the level requirement it would stay unknown, as in the
        // row for level 20.
        EXPECT_EQ(Read(given.group).Judge(given.player), given.verdict) << given.what;
    }
}

// As the game's locked goods show it: its own children first, then its groups', never under an inverse.
TEST(SellRequirements, ShowTheLevelOfTheirFirstLevelRequirement) {
    // 0 stands for having no level to show.
    EXPECT_EQ(Read("<sellRequirements/>").ShownLevel(), 0);
    // The nested 7 is written first, yet the group's own 12 wins: nested groups are searched only
    // after all direct children.
    EXPECT_EQ(Read(R"(<s><requirements><playerLevelRequirement level="7"/></requirements>)"
                   R"(<playerLevelRequirement level="12"/></s>)")
                  .ShownLevel(),
              12);
    // The 7 under the inverse is passed over, since it is a level the player must not have
    // reached. The search goes on to the choice and finds 9.
    EXPECT_EQ(Read(R"(<s><inverseRequirement><playerLevelRequirement level="7"/></inverseRequirement>)"
                   R"(<orRequirements><playerLevelRequirement level="9"/></orRequirements></s>)")
                  .ShownLevel(),
              9);
}

// The level comes from the player properties as the game wrote them, with the share of its experience that he has,
// and from what others see of him only where the record has none; the gems are both kinds together.
TEST(RecordedPlayer, TellsTheLevelItsProgressAndTheGemsOfTheNewestCheckpoint) {
    Store store{""};
    // The record is stored as text and what others see as a JSON value, so the two can be made to
    // disagree.
    const auto withItems = [](JsonValue items, JsonValue info) {
        return Snapshot{JsonValue::Object({{"items", std::move(items)}}).ToString(), std::move(info)};
    };
    const auto count = [](int id, int value) {
        return JsonValue::Object(
            {{"id", id}, {"components", JsonValue::Array({JsonValue::Object({{"count", value}})})}});
    };
    // Level 3 takes 55 experience to leave.
    const Player played = Player::Create(
        store, "played",
        withItems(JsonValue::Array({JsonValue::Object({{"_t", "PlayerPropertiesItemNode"}, {"levelId", 12003}}),
                                    count(11002, 22), count(11003, 2), count(11004, 5)}),
                  JsonValue::Object({{"level", 9}})));
    const RecordedPlayer recorded = RecordedPlayer::Of(played);
    EXPECT_EQ(recorded.level, 3) << "his own record, not what others were last shown";
    ASSERT_TRUE(recorded.levelProgress);
    // 22 of the 55 experience is 0.4 of the level, so 3 + 0.4 = 3.4.
    EXPECT_DOUBLE_EQ(*recorded.levelProgress, 3.4);
    // The two kinds are added up: 2 + 5.
    EXPECT_EQ(recorded.cash, 7);

    const Player maxedOut = Player::Create(
        store, "maxed out",
        withItems(JsonValue::Array(
                      {JsonValue::Object({{"_t", "PlayerPropertiesItemNode"}, {"levelId", 12003}}), count(11002, 500)}),
                  JsonValue::Object()));
    // Uncapped, 500 of 55 would give a progress of about 12, and requirements for levels he has
    // not reached would pass as met.
    EXPECT_LT(*RecordedPlayer::Of(maxedOut).levelProgress, 4) << "below the next level until he levels up";

    const Player shown =
        Player::Create(store, "shown", withItems(JsonValue::Array(), JsonValue::Object({{"level", 5}})));
    EXPECT_EQ(RecordedPlayer::Of(shown).level, 5);
    // What others see holds a level but no experience, so the progress stays empty rather than
    // being set to 5.
    EXPECT_FALSE(RecordedPlayer::Of(shown).levelProgress);

    const Player unknown = Player::Create(store, "unknown", {"{}", JsonValue::Object()});
    EXPECT_FALSE(RecordedPlayer::Of(unknown).level);
    // Missing gems read as 0, unlike a missing level, which stays empty so that it can be told
    // from a real one.
    EXPECT_EQ(RecordedPlayer::Of(unknown).cash, 0);
}
