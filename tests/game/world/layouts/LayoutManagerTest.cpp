/*
 * Checks the player's layout slots: unlocking, naming, copying, previewing and clearing them.
 * LayoutManager carries out what touches buildings, tiles and pictures, while LayoutItem holds the
 * slots and their names. The active layout is the one in force, and another may be displayed
 * without becoming active. Tests compare the journal's methods as well as the state, so they empty
 * it once their preparations are done.
 */
#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "game/foundation/settings/Prefs.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/layouts/LayoutItem.h"
#include "tests/support/BuildingFixture.h"

namespace {

using testing::ElementsAre;

constexpr int kBench = 250003;
constexpr int kTree = 250004;
// A layout that lacks this building cannot become active.
constexpr int kKeyBuilding = 250301;
// Stands in whichever layout is shown, though it is placed in just one.
constexpr int kDebris = 225001;
constexpr int kFirstPlot = 15001;

class Layouts : public BuildingFixture {
protected:
    // The 50 pay for both remaining slots exactly. The two journal entries are taken here, so
    // callers start with an empty journal.
    void UnlockAll() {
        player.SetPromoCash(50);
        EXPECT_TRUE(item.TryUnlockLayoutSlot());
        EXPECT_TRUE(item.TryUnlockLayoutSlot());
        EXPECT_THAT(journal.TakeMethods(), ElementsAre("UnlockLayout", "UnlockLayout"));
    }

    // Sets the place on the item, so it also works for a layout that is not displayed.
    Item::BuildingItem* GiveIn(int layoutId, int kind, GridPosition cell) {
        auto* building = As<Item::BuildingItem>(Give(kind));
        building->SetLayout(layoutId, cell, BuildingFacing::LEFT);
        return building;
    }

    // Lists ids in the manager's own order, which the tests compare as well.
    static std::vector<int> Standing() {
        std::vector<int> kinds;
        for (const Building* building : BuildingManager::Instance()->Buildings()) {
            kinds.push_back(building->Id());
        }
        return kinds;
    }

    LayoutManager& layouts = *LayoutManager::Instance();
    // Initialised from layouts, so it must stay declared after it.
    LayoutItem& item = *layouts.GetLayoutItem();
};

TEST_F(Layouts, ANewPlayerHasTheFreeSlotAndPaysForTheOthersInOrder) {
    EXPECT_EQ(item.Slots().size(), 1u);
    EXPECT_FALSE(item.TryUnlockLayoutSlot());
    // Slot 2 is still locked, so nothing can be copied into it. Refused calls leave no journal
    // entry.
    EXPECT_FALSE(layouts.TryCloneLayoutSlot(1, 2));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre());

    UnlockAll();
    EXPECT_EQ(player.Cash(), 0);
    EXPECT_FALSE(item.GetNextLayoutSlot());
    EXPECT_FALSE(item.TryUnlockLayoutSlot());
}

TEST_F(Layouts, OnlyAChangeOfNameIsJournalled) {
    // A new slot has no name, so the first empty one changes nothing, nor does the second "Park".
    // Two changes remain, and the last leads back to no name at all.
    for (const char* name : {"", "Park", "Park", ""}) {
        item.GetLayoutSlot(1)->SetName(name);
    }
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("SetLayoutName", "SetLayoutName"));
    EXPECT_FALSE(item.GetLayoutSlot(1)->Name());
}

TEST_F(Layouts, ACopyTakesBuildingsTilesNameAndPictureAndCanThenBeActive) {
    UnlockAll();
    const Building* sign = Place(kKeyBuilding, {1, 1});
    GiveIn(2, kTree, {5, 5});
    auto* plot = As<ExpansionItem>(Give(kFirstPlot));
    plot->SetTileData(1, {260001, 0});
    item.GetLayoutSlot(1)->SetName("Park");
    LayoutManager::SaveScreenshotToPrefs(Make<Texture>(Image(2, 2, {1, 2, 3, 255})), 1);
    journal.TakeMethods();

    // Layout 2 has the tree but not the sign, so it is refused until the copy brings the sign
    // over.
    EXPECT_FALSE(layouts.TrySetActiveLayout(2));
    EXPECT_THAT(item.FindInvalidKeyBuildingsInLayout(2, 5), ElementsAre(sign->GetBuildingItem()));
    EXPECT_FALSE(layouts.TryCloneLayoutSlot(2, 1));
    EXPECT_TRUE(layouts.TryCloneLayoutSlot(1, 2));
    EXPECT_TRUE(layouts.TrySetActiveLayout(2));

    EXPECT_THAT(journal.TakeMethods(), ElementsAre("CloneLayout", "SetActiveLayout"));
    EXPECT_EQ(sign->GetBuildingItemLayout()->layoutId, 2);
    // The copy replaces what layout 2 held, so its tree goes to the stash.
    EXPECT_EQ(player.GetItemCountInStash(kTree), 1);
    EXPECT_EQ(plot->EncodeTileIds(2), plot->EncodeTileIds(1));
    EXPECT_EQ(item.GetLayoutSlot(2)->Name(), "Park");
    EXPECT_EQ(LayoutManager::LoadScreenshotFromPrefs(2)->Pixels().At(1, 1), (Pixel{1, 2, 3, 255}));

    // Copying onto layout 1 was refused while it was active and works now. Layout 3 has no picture
    // or tiles, and that absence is copied too: the old ones are removed.
    EXPECT_TRUE(layouts.TryCloneLayoutSlot(3, 1));
    EXPECT_FALSE(Prefs::HasKey("LayoutScreenshot1"));
    EXPECT_FALSE(plot->GetLayout(1));
}

TEST_F(Layouts, ShowingAndClearingALayoutRebuildsAllButTheDefaultBuildings) {
    UnlockAll();
    Place(kDebris, {0, 0});
    Place(kKeyBuilding, {1, 1});
    // The bench has a place in both layouts, so the preview must move it to 8,8 and free 4,4 for
    // the tree.
    Place(kBench, {4, 4})->GetBuildingItem()->SetLayout(3, {8, 8}, BuildingFacing::UP);
    GiveIn(3, kTree, {4, 4});

    layouts.SetDisplayLayout(3);
    EXPECT_TRUE(layouts.IsPreviewingLayout());
    EXPECT_THAT(Standing(), ElementsAre(kDebris, kBench, kTree));
    // Facing UP, the bench reaches from 8,8 to 8,9.
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({8, 9})->Id(), kBench);
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({4, 4})->Id(), kTree);
    EXPECT_FALSE(GameGrid::GetBuildingAtGridPosition({1, 1}));

    // The active layout cannot be cleared, even while another is displayed.
    EXPECT_FALSE(layouts.TryStashAllBuildingsInLayout(1));
    EXPECT_TRUE(layouts.TryStashAllBuildingsInLayout(3));
    EXPECT_THAT(Standing(), ElementsAre(kDebris));
    // Neither the preview nor the refused call was journalled.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StashAll"));
    const auto bench = GameData::Find<BuildingItemDescription>(kBench);
    EXPECT_EQ(layouts.CountBuildingItemsWithMissingLayout(bench, 3), 1);
    EXPECT_FALSE(layouts.IsBuildingStashedInLayout(bench, 1));
    // The tree never had a place in layout 1, which counts as stashed there.
    EXPECT_TRUE(layouts.IsBuildingStashedInLayout(GameData::Find<BuildingItemDescription>(kTree), 1));

    layouts.SetDisplayLayout(1);
    EXPECT_THAT(Standing(), ElementsAre(kDebris, kKeyBuilding, kBench));
}

}  // namespace
