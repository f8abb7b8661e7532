/*
 * Checks the data behind pets: the bond level table, the parts a pet may wear, and the house
 * description. Most tests parse a small piece of XML and look at defaults, limits and refused
 * input. The last one loads the game's real data and holds it to rules that parsing alone does not
 * enforce here, such as enough free colours for each pet.
 */
#include <gmock/gmock.h>

#include "engine/base/DataError.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetItemDatabase.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/avatars/pets/PetSettingsDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/PlayerFixture.h"

namespace {

using PetDataTest = PlayerFixture;

// Lets a test state just the levels; an empty table is refused with a DataError.
Ptr<PetSettingsDescription> Settings(const std::string& levels) {
    return GameData::Parse<PetSettingsDescription>("<petSettings><bondLevels>" + levels +
                                                   "</bondLevels></petSettings>");
}

TEST_F(PetDataTest, ABondLevelOutsideTheTableTakesItsNearestEnd) {
    const auto settings = Settings(R"(<bondLevel level="1" exp="10"/><bondLevel level="2" exp="20"/>
                                      <bondLevel level="3" exp="30"/>)");
    // Below the table 0 takes level 1, and above it 7 takes level 3, so a caller gets a level even
    // for a number out of range.
    for (const auto& [asked, found] : {std::pair(2, 2), {0, 1}, {1, 1}, {7, 3}}) {
        EXPECT_EQ(settings->GetBondLevelDescription(asked)->level, found) << asked;
    }
    EXPECT_TRUE(settings->IsMaxBondLevel(3));
    // A level past the end counts as the highest too, in line with the lookup above.
    EXPECT_TRUE(settings->IsMaxBondLevel(7));
    EXPECT_FALSE(settings->IsMaxBondLevel(2));
    EXPECT_THROW(Settings(""), DataError);
}

TEST_F(PetDataTest, APartFitsOnlyThePetsItNames) {
    const auto part = GameData::Parse<PetPartItemDescription>(
        R"(<petPartItem color="F2C962" category="FurColor" actorIds="4,9" bondLevelRequired="2"/>)");
    EXPECT_TRUE(part->FitsActor(4));
    EXPECT_TRUE(part->FitsActor(9));
    // The list is split at the comma, so 4 and 9 do not also match 49.
    EXPECT_FALSE(part->FitsActor(49));
    EXPECT_EQ(part->bondLevelRequired, 2);
    // Without a list the part fits no pet, and a missing attribute is not taken for actor 0.
    EXPECT_FALSE(GameData::Parse<PetPartItemDescription>(R"(<petPartItem color="F2C962"/>)")->FitsActor(0));
    EXPECT_THROW(GameData::Parse<PetPartItemDescription>(R"(<petPartItem color="F2C962" actorIds="4;9"/>)"), DataError);
}

TEST_F(PetDataTest, AHouseWithoutACooldownWritesNone) {
    const auto house = GameData::Parse<PetHouseDescription>(
        R"(<petHouse id="2" actorId="1301" level="1"><animationTriggersId>2003</animationTriggersId></petHouse>)");
    EXPECT_EQ(house->bondCooldownDuration, 0);
    EXPECT_EQ(house->bondLevelRequired, 1);
    EXPECT_THAT(house->animationTriggerIds, testing::ElementsAre(2003));
    const std::string written = GameData::Write(*house, "petHouse");
    // A cooldown of 0 is the default and is left out when written, while the trigger id, given as
    // a child element, has to survive.
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("bondCooldownDuration")));
    EXPECT_THAT(written, testing::HasSubstr("2003"));
}

TEST_F(PetDataTest, EveryPetHasFreeColoursAndEveryBondLevelCanBeLeft) {
    GameData::LoadReal();
    const Ptr<PetSettingsDescription> settings = PetSettingsDescription::Instance();
    // Stops here if the table is empty, since the loop below would then pass without checking
    // anything.
    ASSERT_FALSE(settings->bondLevels.empty());
    for (const BondLevelDescription* level : settings->bondLevels) {
        // Each level has to ask for at least 1 point of experience.
        EXPECT_GE(level->exp, 1) << level->level;
    }
    EXPECT_GE(settings->minNameLength, 1);
    for (const int pet : {1301, 1302}) {
        int free = 0;
        for (const PetPartItemDescription* part : PetItemDatabase::Instance().GetPetPartItemDescriptions(pet)) {
            EXPECT_EQ(part->category, ItemCategory::FurColor);
            // A part counts as free if it needs no more than bond level 1 and has a cost group
            // with nothing in it. A part without any cost group is not counted, and testing for
            // that first keeps a null from being followed.
            free += part->bondLevelRequired <= 1 && part->Cost() && part->Cost()->costs.empty() ? 1 : 0;
        }
        EXPECT_GE(free, 2) << pet;
    }
}

}  // namespace
