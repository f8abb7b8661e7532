/*
 * Plays through building editing as a player would, by presses, drags and button taps, then checks
 * the grid, the player's record and the edits queued for the server. A test lays out a plot with
 * EnterPlot, lifts a building with PickUp or brings one in with Bring, and works on the floating
 * copy that Floating returns until OK, Cancel, Sell or a change of mode ends it. TakeEdits and
 * TakeCommands hand over what has been sent so far, so the place of each call decides which steps
 * it covers. The second half does the same for replacing one building by another, where the result
 * arrives through an event.
 */
#include "tests/support/EditingJourney.h"

#include "engine/render/Renderer.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/market/shop/ShopMenu.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/records/JsonNode.h"
#include "game/world/editing/EditingRequirements.h"
#include "game/world/editing/ReplaceBuildingMode.h"
#include "tests/support/GameDataFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kOK = "BuildingEditButtons/OK";
constexpr const char* kCancel = "BuildingEditButtons/Cancel";
constexpr const char* kSell = "BuildingEditButtons/Sell";

// Counts the children of "outlines" whose whole name matches, so "Red" finds
// "UI/Editing/OutlineRed" and nothing else. The building must be floating: edit is dereferenced
// unchecked, and Floating() is null when nothing is being edited.
int CountOutlines(const EditBuilding* edit, std::string_view colour) {
    return static_cast<int>(std::ranges::count(edit->Object()->FindChild("outlines")->Children(),
                                               "UI/Editing/Outline" + std::string(colour), &SceneObject::Name));
}

// Judges by the blend mode of the shader on the building's material, not by a colour or an alpha
// value.
bool IsFaded(const Building* building) {
    const Material* material = building->Content()->GetInChildren<Renderer>()->SharedMaterial();
    return material->GetShader().blend == Shader::Blend::Transparent;
}

TEST_F(EditingJourney, AHeldBuildingIsDraggedTurnedAndStandsThereAfterARestart) {
    EnterPlot({{kBench, {6, 6}}, {kAppleTree, {10, 6}}});
    // Taken before the drag, to show later that the command names this same bench and not a new
    // one.
    const int uid = Player().FindItem(kBench)->Uid();
    game.Press(Find(kBench)->Content());
    // The press is held in two stages. After 0.6 the arrow shows but the ground is still in
    // playing mode; after 2.1 in all the bench has been picked up.
    game.Wait(0.6);
    EXPECT_TRUE(game.Shows("EditBuildingArrow"));
    EXPECT_TRUE(GameGround::Instance()->IsPlaying());
    game.Wait(1.5);
    ASSERT_TRUE(Find(kBench)->IsBeingEdited());

    // The bench is two cells wide here, so at (9, 6) it covers (9, 6) and (10, 6). The tree stands
    // on the second cell alone, which gives one red outline, hides OK and fades the tree.
    game.MoveTo(At({9, 6}));
    game.Release();
    game.Step(2);
    EXPECT_EQ(CountOutlines(Floating(), "Red"), 1);
    EXPECT_FALSE(game.Shows(kOK));
    EXPECT_TRUE(IsFaded(Find(kAppleTree)));

    // Both cells, (6, 10) and (7, 10), are free, hence two green outlines and a tree that is solid
    // again.
    DragTo({6, 10});
    EXPECT_EQ(CountOutlines(Floating(), "Green"), 2);
    EXPECT_FALSE(IsFaded(Find(kAppleTree)));
    game.Tap("BuildingEditButtons/Rotate");
    // Neither the drag nor the turn is sent by itself; the one command goes out with OK and
    // carries both.
    EXPECT_THAT(TakeEdits(), IsEmpty());
    game.Tap(kOK);

    std::vector<JsonValue> commands = TakeCommands();
    // Badge updates share the queue and have nothing to do with the move, so they are dropped
    // before the commands are counted.
    std::erase_if(commands, [](const JsonValue& it) { return it["method"] == JsonValue("UpdateBadgeStates"); });
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0]["method"], JsonValue("MoveItem"));
    for (const auto& [key, value] : {std::pair("uid", uid), {"x", 6}, {"y", 10}, {"facing", 1}, {"layoutId", 1}}) {
        EXPECT_EQ(commands[0][key], JsonValue(value)) << key;
    }
    RestartIntoWorld();
    // One turn swaps the footprint from 2 by 1 to 1 by 2, while the corner stays at the confirmed
    // cell (6, 10).
    EXPECT_EQ(Find(kBench)->GetBoundsOnGrid(), GridRect(6, 10, 1, 2));
}

TEST_F(EditingJourney, ABoughtBuildingIsBuiltAndUnwrapped) {
    EnterPlot({});
    Menus::shopMenu->ShowShopItem(kWishingWell);
    game.Wait(1);
    game.Drag(Menus::shopMenu->FindShopEntry(kWishingWell), At({10, 6}));
    game.Wait(0.6);
    // A building that is still being bought has nothing to sell, so the button must be missing
    // until it is owned.
    EXPECT_FALSE(game.Shows(kSell));
    game.Tap(kOK);
    // The plot starts with 1000 coins, so the well has cost 100, charged at OK and not when the
    // drag began.
    EXPECT_EQ(Player().Coins(), 900);
    game.Wait(0.6);
    game.Tap("ShopMenu/Exit");
    game.WaitFor("BuildableBuildingIndicator");
    // Jumps ahead instead of waiting out the construction. The indicator has to be gone before the
    // tap, which is there to unwrap the finished building.
    game.Skip(3600);
    game.WaitUntilGone("BuildableBuildingIndicator");
    game.Tap(Find(kWishingWell)->Content());
    game.Wait(2);
    EXPECT_TRUE(Find(kWishingWell)->IsBuildingCompleted());
    EXPECT_THAT(TakeEdits(), ElementsAre("PurchaseBuilding", "StartBuilding", "CompleteBuilding"));
}

TEST_F(EditingJourney, AStashedBuildingComesBackForNothing) {
    EnterPlot({{kBench, {6, 6}}});
    PickUp(kBench);
    game.Tap(kSell);
    game.Tap("SellMenu/Stash");
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({6, 6}), nullptr);
    Bring(kBench, {9, 9});
    game.Tap(kOK);
    EXPECT_THAT(TakeEdits(), ElementsAre("StashItem", "UnstashBuildingItem"));
    // Still the 1000 coins of the start: stashing pays nothing out and bringing the bench back
    // costs nothing.
    EXPECT_EQ(Player().Coins(), 1000);
    // Asks for the second of the two cells the bench covers from (9, 9), so the whole footprint
    // must have been registered.
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({10, 9}), Find(kBench));
}

TEST_F(EditingJourney, AStashedBuildingKeepsItsStateAcrossARestart) {
    constexpr int kStall = 259001;
    // The definition has to be in the game data before EnterPlot, which puts up a stall by this
    // id. It is both stashable and stateful, and its one component holds the state that must
    // survive.
    ChangeGameData(R"(
        <buildingItem id="259001" name="TestStall" prefab="Buildings/Garden/WishingWell" sizeX="2" sizeY="2"
                      stashable="true" stateful="true" category="Outdoor" subcategory="Decorations">
          <cost><coin amount="40"/></cost>
          <components>
            <buildableBuilding id="1" buildTime="PT1H" constructionPrefab="Buildings/Site/Construction2x2"
                               completePrefab="Buildings/Site/Wrapped2x2"/>
          </components>
        </buildingItem>)");
    EnterPlot({{kStall, {6, 6}}});
    Find(kStall)->SetBuilt();
    // Looks the item up anew at each call, because the stall that comes back after the restart is
    // another item than the one stashed.
    const auto state = [] { return Player().FindItem(kStall)->Components().front()->WriteSaveData()->ToJSONString(); };
    const int firstUid = Player().FindItem(kStall)->Uid();
    const std::string before = state();
    // Makes sure the state differs from that of a stall nobody has built. Without this, a stash
    // that lost the state might still compare equal below.
    ASSERT_THAT(before, testing::HasSubstr("\"unpacked\":true"));
    PickUp(kStall);
    game.Tap("BuildingEditButtons/Sell");
    game.Tap("SellMenu/Stash");
    EXPECT_THAT(TakeEdits(), ElementsAre("StashStatefulItem"));

    RestartIntoWorld();
    LookAtThePlot();
    EXPECT_EQ(Find(kStall), nullptr);
    Menus::shopMenu->ShowShopItem(kStall);
    game.Wait(1.5);
    // The shop entry goes by the name given in the data above, "TestStall".
    game.Drag("TestStall/Icon", At({10, 6}));
    game.Wait(0.6);
    game.Tap("BuildingEditButtons/OK");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(Player().Coins(), 1000);
    // The last command is the one of interest, as the restart and the shop may have sent others
    // before it.
    const JsonValue command = TakeCommands().back();
    EXPECT_EQ(command["method"], JsonValue("UnstashBuildingItem"));
    EXPECT_EQ(command["uid"], JsonValue(Player().FindItem(kStall)->Uid()));
    // The returned stall gets a new uid below zero, and the command must carry that one rather
    // than the uid it had before it was stashed.
    EXPECT_LT(command["uid"].AsInt(), 0);
    EXPECT_NE(command["uid"].AsInt(), firstUid);
}

TEST_F(EditingJourney, ASaleIsAskedTwice) {
    EnterPlot({{kBench, {6, 6}}});
    PickUp(kBench);
    game.Tap(kSell);
    game.Tap("SellMenu/Sell");
    game.Tap("SellDoubleConfirmMenu/No");
    // "No" closes just the second question. The bench still floats and the sell menu is still
    // open, so Sell can be tapped again at once.
    EXPECT_NE(Floating(), nullptr);
    game.Tap("SellMenu/Sell");
    game.Tap("SellDoubleConfirmMenu/Yes");
    EXPECT_THAT(TakeEdits(), ElementsAre("SellItem"));
    EXPECT_EQ(Player().Coins(), 1000 + Kind(kBench)->GetSellCoins());
    EXPECT_EQ(Floating(), nullptr);
}

TEST_F(EditingJourney, AnUnconfirmedPlacementIsNeverSaved) {
    EnterPlot({{kWishingWell, {6, 6}}, {kBench, {10, 10}}});
    // With a second layout the bench is still in use elsewhere, so stashing it here sends
    // RemoveFromLayout. The well stands in one layout and sends StashStatefulItem.
    Find(kBench)->GetBuildingItem()->SetLayout(2, {1, 1}, BuildingFacing::LEFT);
    for (const int kind : {kWishingWell, kBench}) {
        PickUp(kind);
        game.Tap(kSell);
        game.Tap("SellMenu/Stash");
    }
    // The second call finds the very item that is floating.
    Bring(kBench, {3, 3});
    Bring(kBench, {4, 4});
    EXPECT_EQ(Floating()->GetBuilding(), Find(kBench));
    // Checked as a superset, so further edits and their order do not matter here.
    EXPECT_THAT(TakeEdits(), testing::IsSupersetOf({"StashStatefulItem", "RemoveFromLayout"}));
    // Ends the game with the bench still floating at (4, 4) and no OK given. Afterwards it must be
    // owned but stand nowhere, and the well must still be in the stash.
    game.KillAndRestart();
    WaitForWorld();
    EXPECT_EQ(Find(kBench), nullptr);
    EXPECT_TRUE(Player().OwnsItem(kBench));
    EXPECT_TRUE(Player().IsItemInStash(kWishingWell));
}

TEST_F(EditingJourney, LeavingKeepsAMoveThatFitsAndUndoesOneThatDoesNot) {
    EnterPlot({{kBench, {6, 6}}, {kAppleTree, {10, 6}}});
    PickUp(kBench);
    EXPECT_TRUE(GameActionQueue::Instance()->IsPaused());
    // At (10, 7) the bench would overlap the tree, which covers that cell as well as (10, 6).
    // Cancel therefore has to put it back at (6, 6) and send nothing.
    DragTo({10, 7});
    game.Tap(kCancel);
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({6, 6}), Find(kBench));
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({10, 7}), Find(kAppleTree));
    EXPECT_THAT(TakeEdits(), IsEmpty());

    PickUp(kBench);
    // Tapping another building while one floats must not switch the edit over to it.
    game.Tap(Find(kAppleTree)->Content());
    EXPECT_TRUE(Find(kBench)->IsBeingEdited());
    game.Wait(1);
    game.Press(At({6, 6}));
    game.MoveTo(At({7, 9}));
    // The mode changes while the finger is still down, so the drag never gets its normal end. The
    // move to (7, 9) fits and is kept, but camera dragging and the paused action queue must both
    // be restored on the way out.
    GameGround::Instance()->StartDefaultPlayingMode();
    game.Release();
    EXPECT_THAT(TakeEdits(), ElementsAre("MoveItem"));
    EXPECT_EQ(Find(kBench)->Position(), (GridPosition{7, 9}));
    EXPECT_TRUE(GameGround::Instance()->IsDragEnabled());
    EXPECT_FALSE(GameActionQueue::Instance()->IsPaused());
}

TEST_F(EditingJourney, ARowOfCopiesGoesOnInItsDirectionUntilTheCoinsRunOut) {
    EnterPlot({}, {.level = 10, .coins = 3 * 15});
    Bring(kFlowerBed, {8, 8});
    game.Tap(kOK);
    // After OK the next copy floats one cell along x, from (8, 8) to (9, 8), as there is no
    // earlier pair to take a direction from.
    EXPECT_EQ(Floating()->EditingGridPosition(), (GridPosition{9, 8}));
    // Moving the copy by hand sets a new direction: from (8, 8) to (8, 7) is one cell down in y,
    // so the one after it must float at (8, 6).
    Floating()->PlaceBuildingAtGridPosition({8, 7});
    game.Step(2);
    game.Tap(kOK);
    EXPECT_EQ(Floating()->EditingGridPosition(), (GridPosition{8, 6}));

    // Emptied by hand, so that the third bed fails for want of coins and not for want of room. The
    // failed attempt also has to remove the floating copy.
    Player().SetCoins(0);
    EXPECT_FALSE(Mode()->TryPlaceEditBuilding());
    EXPECT_EQ(Floating(), nullptr);
    EXPECT_EQ(Player().GetItemCount(kFlowerBed), 2);
    EXPECT_EQ(std::ranges::count(TakeEdits(), "PurchaseBuilding"), 2);
}

// The cell (0, 0) equals a zero-initialised position, so a check that ran just when the cell
// changed could miss the tree standing there.
TEST_F(EditingJourney, OKIsCheckedEvenAtTheFirstCell) {
    EnterPlot({{kAppleTree, {0, 0}}});
    GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(2, 2, {}, {}, {}, 0);
    Bring(kBench, {0, 0});
    EXPECT_TRUE(game.CanTap(kCancel));
    EXPECT_FALSE(game.CanTap(kOK));
}

TEST_F(EditingJourney, ATargetDrawsTheBuildingAndShutsOthersOut) {
    EnterPlot({{kAppleTree, {11, 6}}});
    const auto arrived = GameData::Parse<Requirements::BuildingAtGridPositionRequirement>(
        R"(<it buildingId="250003" gridX="5" gridY="9"/>)");
    // Reserves a 2 by 1 target at (5, 9), the bench's own footprint. It is set before the bench is
    // brought in at (7, 5), off the target, where it may not be placed.
    Mode()->SetTargetPlacement({5, 9}, 2, 1);
    Bring(kBench, {7, 5});
    EXPECT_FALSE(Mode()->IsEditBuildingPlaceable());
    EXPECT_FALSE(arrived->IsSatisfied());
    // The hold would normally show the arrow for the tree. Here the tree is left alone, and by the
    // end of it the bench has been drawn to the target, which satisfies the requirement even
    // before OK.
    game.Hold(Find(kAppleTree)->Content(), 0.6);
    EXPECT_FALSE(Find(kAppleTree)->IsBeingEdited());
    EXPECT_TRUE(arrived->IsSatisfied());
    game.Tap(kOK);
    EXPECT_FALSE(Mode()->IsTargetPlacementActive());
}

TEST_F(EditingJourney, ABuildingWithADamagedPlacementCanStillBeEdited) {
    EnterPlot({{kBench, {INT_MAX, INT_MIN}}});
    // No facing has the value -7, and the cell lies at the limits of int. Editing has to cope with
    // both, and after the key press the floating facing must be one the enum names.
    Find(kBench)->SetFacing(static_cast<BuildingFacing>(-7));
    Mode()->StartEditBuilding(Find(kBench), false, false);
    game.Step(2);
    game.PressKey(Key::Space);
    game.Step(2);
    EXPECT_TRUE(HasEnumName(Floating()->EditingFacing()));
    Mode()->CancelEditBuilding();
    // Cancel gives back the stored cell exactly as it was, neither clamped nor moved onto the
    // plot.
    EXPECT_EQ(Find(kBench)->GetBuildingItemLayout()->gridPosition, (GridPosition{INT_MAX, INT_MIN}));
}

TEST_F(EditingJourney, TheHudEntersAndLeavesTheMode) {
    EnterPlot({});
    game.Tap("EditButton");
    EXPECT_TRUE(GameGround::Instance()->IsEditing());
    game.Tap("ExitEditing/ExitButton");
    EXPECT_TRUE(GameGround::Instance()->IsPlaying());
    EXPECT_FALSE(GameGround::Instance()->Grid()->IsActiveSelf());
    EXPECT_TRUE(game.CanTap("EditButton"));
}

// Sets up the moment in which a placed bench has been taken away and a tree floats in its stead,
// waiting for a spot.
class ReplacingJourney : public EditingJourney {
protected:
    /// As an upgrade does, with a tree for the bench's next level.
    ReplaceBuildingMode* StartReplacingTheBench() {
        // The flower bed at (7, 7) is in the way of the tree at (6, 6), which is larger than the
        // bench. The replacement thus starts on a spot that cannot be confirmed.
        EnterPlot({{kBench, {6, 6}}, {kFlowerBed, {7, 7}}});
        // The item is fetched first because it outlives the building. Once the object is destroyed
        // below, Find(kBench) can no longer lead to it, yet the mode needs it to restore the
        // bench.
        Item::BuildingItem* bench = Find(kBench)->GetBuildingItem();
        Find(kBench)->RemoveFromMap(true);
        DestroyNow(Find(kBench)->Object());
        const Ptr<Item::BuildingItem> tree = Kind(kAppleTree)->CreateBuildingItem();
        // The layout must exist before CreateBuilding is asked for a building of that layout id.
        tree->SetDefaultLayout({6, 6}, BuildingFacing::LEFT);
        auto* mode = GameGround::Instance()->StartGameMode<ReplaceBuildingMode>();
        mode->StartEditBuilding(tree->CreateBuilding(Item::BuildingItem::kDefaultLayoutId), bench);
        game.Wait(0.2);
        return mode;
    }
};

// Stands in for the code that asked for the replacement: it notes the chosen cell and ends the
// mode from inside the event.
struct Upgrade : Managed {
    void OnFinished(ReplaceBuildingMode* /*mode*/, GridPosition cell, BuildingFacing /*facing*/) {
        chosen = cell;
        GameGround::Instance()->StartDefaultPlayingMode();
    }
    // Empty until the event arrives, so comparing it with a cell fails if Confirm never fired.
    std::optional<GridPosition> chosen;
};

TEST_F(ReplacingJourney, OnlyASpotThatFitsCanBeConfirmed) {
    const auto upgrade = Make<Upgrade>();
    StartReplacingTheBench()->ReplaceBuildingFinishedEvent.Subscribe(upgrade.Get(), &Upgrade::OnFinished);
    EXPECT_FALSE(game.CanTap("ReplaceBuildingInstruction/Confirm"));
    game.Drag(At({6, 6}), At({10, 8}));
    game.Tap("ReplaceBuildingInstruction/Confirm");
    EXPECT_EQ(upgrade->chosen, (GridPosition{10, 8}));
    // The handler places nothing, and so neither building is left. The mode must not restore the
    // bench or leave the tree behind once a spot was confirmed.
    EXPECT_EQ(Find(kBench), nullptr);
    EXPECT_EQ(BuildingManager::Instance()->GetBuildingWithId(kAppleTree), nullptr);
}

TEST_F(ReplacingJourney, LeavingInTheMiddleOfADragLetsTheCameraPanAgain) {
    StartReplacingTheBench();
    game.Press(At({6, 6}));
    game.MoveTo(At({9, 7}));
    // Confirms that the drag really has the camera locked; otherwise the check at the end would
    // prove nothing.
    ASSERT_FALSE(GameGround::Instance()->IsDragEnabled());
    GameGround::Instance()->StartDefaultPlayingMode();
    game.Release();
    EXPECT_TRUE(GameGround::Instance()->IsDragEnabled());
}

TEST_F(ReplacingJourney, LeavingBringsTheOldBuildingBack) {
    StartReplacingTheBench();
    // The tree is first moved to a spot that fits, so Cancel is shown to bring back the bench at
    // its old cell even when the replacement could have been confirmed.
    game.Drag(At({6, 6}), At({10, 8}));
    game.Tap("ReplaceBuildingInstruction/Cancel");
    ASSERT_NE(Find(kBench), nullptr);
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({6, 6}), Find(kBench));
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

}  // namespace
