/*
 * Opens the achievement menu in a scene and checks what its grid shows for tiers in different
 * states. Tiers that share a group take up one cell, which shows the first tier not yet collected,
 * with a medal for each tier of the group. The tests set progress directly on the tiers, open the
 * menu and then read labels or tap buttons by their path. State set outside the menu is put in
 * place before it is opened.
 */
#include "game/quests/achievements/menus/AchievementMenu.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/quests/achievements/Achievement.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/AchievementItem.h"
#include "game/quests/achievements/AchievementManager.h"
#include "tests/support/MenuFixture.h"

namespace {

constexpr int kItem = 900001;

/// Two groups: three tiers of orders, and one of land.
class AchievementMenuTest : public MenuFixture {
protected:
    AchievementMenuTest() {
        // The land tier stands between the second and third order tiers, so the menu has to group
        // by name and cannot rely on neighbours in the data.
        GameData::Load(fmt::format(R"(
            <achievementItem id="{}" name="Achievements">
              <completeOrderAchievement id="900901" name="AchievementOrders1" description="AchievementOrdersText"
                                        group="Orders" completeValue="5" lootId="50001"/>
              <completeOrderAchievement id="900902" name="AchievementOrders2" description="AchievementOrdersText"
                                        group="Orders" completeValue="25" lootId="50001"/>
              <ownExpansionAchievement id="900911" name="AchievementLand1" description="AchievementLandText"
                                       group="Land" completeValue="1" lootId="50001"/>
              <completeOrderAchievement id="900903" name="AchievementOrders3" description="AchievementOrdersText"
                                        group="Orders" completeValue="100" lootId="50001"/>
            </achievementItem>)",
                                   kItem));
        SceneObject::Create("Achievements")->Add<AchievementManager>();
        // Lets the manager start up, because Item asks it for the achievement item.
        Run();
    }

    AchievementItem& Item() { return *AchievementManager::Instance()->GetAchievementItem(); }
    Achievement& Tier(int id) {
        return *Item().FindAchievement(Item().GetAchievementItemDescription()->FindAchievementDescription(id));
    }
    static void Open() {
        Menus::achievementMenu->Show(nullptr);
        Run(0.5);
    }
};

TEST_F(AchievementMenuTest, GroupsTiersInOrderOfTargetAndScoresWhatIsComplete) {
    Tier(900911).ReportComplete();
    // Progress on the second tier must not bring it forward: the orders cell still shows the first
    // tier at 0 of 5.
    Tier(900902).TryReportProgress(7);
    Open();
    // The score counts complete tiers out of the four, and the land tier counts although its
    // reward is uncollected.
    EXPECT_EQ(TextOf("AchievementMenu/Score/Label"), "1/4");
    EXPECT_EQ(TextOf("Grid/000/Normal/Name"), "Order Up!");
    EXPECT_EQ(TextOf("Grid/000/Normal/Progress/Label"), "0/5");
    EXPECT_EQ(TextOf("Grid/001/Normal/Name"), "Elbow Room");
    EXPECT_TRUE(IsShown("Grid/001/Normal/Collect"));
    EXPECT_FALSE(IsShown("Grid/000/Normal/Collect"));
    EXPECT_TRUE(IsShown("Grid/001/Normal/Medals/Slot1/Grey"));
    // Land has a single tier, so its second slot shows neither a grey nor a won medal.
    EXPECT_FALSE(IsShown("Grid/001/Normal/Medals/Slot2/Grey"));
    EXPECT_FALSE(IsShown("Grid/001/Normal/Medals/Slot2/Won"));
}

TEST_F(AchievementMenuTest, CollectingMovesToTheNextTierAndTheLastShowsEveryMedal) {
    Tier(900901).ReportComplete();
    Tier(900902).ReportComplete();
    LootRewards rewards;
    // Collected before the menu opens, so the cell starts on the second tier with one medal won.
    ASSERT_TRUE(Tier(900901).TryCollectReward(rewards));
    Open();
    EXPECT_TRUE(IsShown("Grid/000/Normal/Medals/Slot1/Won"));
    // Collecting the second tier in the open menu must refresh the cell in place and move it to
    // the third, at 0 of 100.
    Tap("Grid/000/Normal/Collect");
    EXPECT_TRUE(IsShown("Grid/000/Normal/Medals/Slot2/Won"));
    EXPECT_TRUE(IsShown("Grid/000/Normal/Medals/Slot3/Grey"));
    EXPECT_EQ(TextOf("Grid/000/Normal/Name"), "Talk of the Town");
    EXPECT_EQ(TextOf("Grid/000/Normal/Progress/Label"), "0/100");

    Tier(900903).ReportComplete();
    // Closing and reopening makes the menu pick up the completion reported while it was open.
    PressBack();
    Open();
    Tap("Grid/000/Normal/Collect");
    // With no tier left to collect, the cell swaps its normal view for the completed one.
    EXPECT_TRUE(IsShown("Grid/000/Completed"));
    EXPECT_FALSE(IsShown("Grid/000/Normal"));
    for (const char* slot : {"Slot1", "Slot2", "Slot3"}) {
        EXPECT_TRUE(IsShown(fmt::format("Grid/000/Completed/Medals/{}/Won", slot))) << slot;
    }
}

}  // namespace
