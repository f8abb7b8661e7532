/*
 * Checks that the bond level bar shows each level gained and settles the rewards that wait for it.
 * Collecting raises the pet's level at once, while the bar stays behind and catches up frame by
 * frame after the reward icon has flown in. One test lets it run until it closes, the other
 * destroys it early; both must leave no pending bond rewards.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/avatars/pets/PetBuilding.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/foundation/time/DateTimeManager.h"
#include "tests/support/MenuFixture.h"

namespace {

constexpr int kPupHouse = 20501;
// Seconds from activation to collection.
constexpr double kStocked = 2 * 3600;

/// Bond levels of 10, 20 and 30; the pup's own loot brings 5 more at each collection.
constexpr std::string_view kSettings = R"(
  <petSettings id="148001" bondExp="5" minNameLength="2" maxNameLength="12">
    <bondLevels><bondLevel level="1" exp="10"/><bondLevel level="2" exp="20"/><bondLevel level="3" exp="30"/>
    </bondLevels>
  </petSettings>)";

class BondLevelIndicatorTest : public MenuFixture {
protected:
    // Member initialisers run before this body, so the pet house already exists when these
    // settings are loaded.
    BondLevelIndicatorTest() {
        GameData::Load(kSettings);
        player.SetCoins(1000);
        bar = ui.CreateUI(Template(PetBuilding::kBondLevelIndicator))->Get<BondLevelIndicator>();
        bar->SetPetHouseComponent(pet);
    }

    /// Two bond levels at once, whose rewards wait for the bar.
    void CollectTwoLevels() {
        const DateTime now = NowUtc();
        ASSERT_TRUE(pet->TryActivate(now, false));
        // 25 and the 5 from the loot make 30, exactly the 10 for level 1 and the 20 for level 2,
        // so the pet ends on level 3.
        pet->AddPendingBondExp(25);
        LootRewards standard;
        std::vector<LootFriendBonusReward> bonuses;
        LootRewards quests;
        ASSERT_TRUE(pet->TryCollect(now.AddSeconds(kStocked), standard, bonuses, quests, false));
        ASSERT_EQ(pet->BondLevel(), 3);
    }

    Ptr<PetHouseBuildingComponent> pet = Give(kPupHouse)->FindComponent<PetHouseBuildingComponent>();
    // Turns false once the bar is destroyed, which the tests use to see it close.
    Ref<BondLevelIndicator> bar;
};

TEST_F(BondLevelIndicatorTest, EveryLevelGainedIsShownInTurnBeforeTheBarGoes) {
    CollectTwoLevels();
    // The pet is on level 3 by now, but the bar has not begun to move.
    EXPECT_EQ(bar->ShownBondLevel(), 1);
    bar->OnRewardletStart();
    bar->OnFlyIconComplete();
    std::vector<int> shown;
    // The limit of 600 frames at a thirtieth of a second is 20 seconds, so a bar that stays open
    // fails the test instead of hanging it.
    for (int frame = 0; bar && frame < 600; ++frame) {
        Run(1.0f / 30);
        // The bar may go during the frame just run, so it is checked again before use. A level
        // that lasts many frames is noted once.
        if (bar && (shown.empty() || shown.back() != bar->ShownBondLevel())) {
            shown.push_back(bar->ShownBondLevel());
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre(1, 2, 3));
    EXPECT_FALSE(bar) << "it closes after the last level";
    EXPECT_FALSE(pet->HasBondLevelPendingRewards(2));
    EXPECT_FALSE(pet->HasBondLevelPendingRewards(3));
}

TEST_F(BondLevelIndicatorTest, ABarThatGoesEarlyStillSettlesTheRewardsItDidNotShow) {
    CollectTwoLevels();
    const std::size_t pending = player.GetPendingLootRewards().size();
    Destroy(bar->Object());
    Run();
    EXPECT_FALSE(pet->HasBondLevelPendingRewards(2));
    EXPECT_FALSE(pet->HasBondLevelPendingRewards(3));
    // Two levels with two rewards each make the 4 that leave the pending list.
    EXPECT_EQ(player.GetPendingLootRewards().size(), pending - 4) << "the coins and gems of both levels";
}

}  // namespace
