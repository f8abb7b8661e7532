/*
 * Plays through the buying, moving, papering, tiling and stashing of rooms, and checks both what
 * the world shows and which requests are recorded on the way. The fixture enters the world with a
 * player whose buildings and rooms are replaced by those the test names. From there the tests tap
 * and drag in the shop, or call the room panel and the wallpaper mode directly. TakeMethods
 * empties the record it reads, so a check covers what was sent since the one before it. Some tests
 * then restart into the world, to tell what was saved from what was merely drawn.
 */
#include "engine/render/Material.h"
#include "game/market/shop/ShopMenu.h"
#include "game/world/editing/tiles/FloorTileManager.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/paths/GamePathFinding.h"
#include "game/world/rooms/IRoomExtension.h"
#include "game/world/rooms/RoomManager.h"
#include "game/world/rooms/RoomWall.h"
#include "game/world/rooms/construction/ConstructionMode.h"
#include "game/world/rooms/construction/RoomEditPanel.h"
#include "game/world/rooms/wallpaper/EditWallpaper.h"
#include "game/world/rooms/wallpaper/WallpaperEditingMode.h"
#include "game/world/rooms/wallpaper/WallpaperItemDescription.h"
#include "tests/support/EditingJourney.h"

namespace {

using enum BuildingFacing;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRoom = 270001;
constexpr int kDoor = 250201;
constexpr int kWindow = 250203;
constexpr int kSofa = 250106;
// A tile id like the others: an erased cell outside keeps it in the stored grid, while ShownTile
// gives 0 there.
constexpr int kEraser = 260001;
// The default floor, which unpainted cells and the cells gained by widening a room show.
constexpr int kOak = 260002;
constexpr int kPath = 260003;
constexpr int kButterStripes = 265001;
constexpr int kMintStripes = 265002;

class RoomsJourney : public EditingJourney {
protected:
    struct Furniture {
        int kind;
        GridPosition cell;
        BuildingFacing facing = LEFT;
    };

    /// The rooms have the default floor and bare walls, unless `adjust` changes that.
    void EnterRooms(std::vector<GridRect> rooms, std::vector<Furniture> furniture = {},
                    std::function<void(LocalPlayer&)> adjust = {}) {
        // Captures by value, so the lambda owns its lists and stays usable after the arguments of
        // EnterRooms are gone.
        const auto prepare = [=](LocalPlayer& player) {
            // The player's own buildings and rooms go first; left in place, they could stand on
            // the cells that a test uses or upset its counts.
            player.RemoveAllItemsWithType<Item::BuildingItem>();
            player.RemoveAllItemsWithType<Item::RoomItem>();
            for (const GridRect& bounds : rooms) {
                const auto room = DescriptionDatabase::FindDescription<RoomItemDescription>(kRoom)->CreateRoomItem();
                // The layout is number 1, the one that the adjusting lambdas below reach through
                // GetLayout(1).
                room->CreateDefaultLayout(1, bounds).wallpapers.clear();
                player.AddItem(room);
            }
            for (const Furniture& piece : furniture) {
                const auto item = Kind(piece.kind)->CreateBuildingItem();
                item->SetDefaultLayout(piece.cell, piece.facing);
                player.AddItem(item);
            }
            // Runs last, so that it finds the rooms and the furniture already among the player's
            // items. An empty function is skipped, as calling one would throw.
            if (adjust) {
                adjust(player);
            }
        };
        EnterWorld({.level = 10, .coins = 1000, .prepare = prepare});
        LookAtThePlot();
        // Drops the requests recorded while entering, so that the first check of a test sees its
        // own.
        TakeMethods();
    }

    void OpenShelf(ItemSubcategory shelf) {
        Menus::shopMenu->ShowSubcategory(ItemCategory::Construction, shelf);
        game.Wait(1);
    }
    /// Sideways first, or the shelf would scroll.
    void DragOut(const std::string& itemName, GridPosition cell) {
        const Target icon(itemName + "/Icon");
        game.Press(icon);
        // The place is flipped vertically before it serves as a pointer position. The 200 to the
        // side take the icon off the shelf before the pointer heads for the cell.
        game.MoveTo(FlipVertically(*icon.Place()) + Vec2(200, 0), 0.2);
        game.MoveTo(At(cell), 0.2);
        // Two frames with the pointer at rest over the cell come before the release.
        game.Step(2);
        game.Release();
        game.Wait(0.6);
    }
    // The second argument is the depth on the ground, not a height: Point(14, 8) is x 14, height
    // 0, z 8.
    static Target Point(float x, float y) { return Target::InWorld({x, 0, y}); }

    // The at() throws if no room stands, which ends the test with a clear failure instead of a bad
    // reference.
    static Room& FirstRoom() { return *RoomManager::Instance()->Rooms().at(0); }
    // The cell must lie in a room and have a wall on that side, since both lookups are
    // dereferenced unchecked. The facing names the side of the cell: {10, 6} with DOWN is the wall
    // between {10, 6} and {10, 5}.
    static RoomWall& Wall(GridPosition cell, BuildingFacing facing) {
        return *IRoomExtension::FindRoomWall(*RoomManager::Instance()->FindRoomByGridPosition(cell), cell, facing);
    }
    // Gives 0 for a cell without a visible tile, which includes erased cells and ids that are not
    // floor tiles.
    static int ShownTile(GridPosition cell) {
        return FloorTileManager::Instance()->GetFloorTileHandler().ShownTileId(cell);
    }
    // Starts the construction mode anew and gives it two frames before the room is handed over.
    // The panel is reached through that mode, so a test that has left the mode calls this again.
    RoomEditPanel& EditFirstRoom() {
        auto* mode = GameGround::Instance()->StartGameMode<ConstructionMode>();
        game.Step(2);
        mode->StartEditRoom(FirstRoom());
        return *mode->GetRoomEditPanel();
    }
    // Reads the cell from where the object stands in the world, so it follows a preview that has
    // not been confirmed yet.
    static GridPosition Spot(int kind) { return Find(kind)->GetGridPositionFromWorldPosition(); }
};

TEST_F(RoomsJourney, ARoomIsBoughtWidenedGivenADoorAndPapered) {
    EnterRooms({});
    OpenShelf(ItemSubcategory::Room);
    EXPECT_TRUE(RoomWallStateManager::IsDown());
    EXPECT_EQ(game.TextOf("BuyRoom/Count"), "0/4");
    game.Tap("BuyRoom");
    game.Drag("RoomEditPanel/Move", Point(10, 8));
    // Neither picking the room nor moving it sends a request; the OK button below does.
    EXPECT_THAT(TakeMethods(), IsEmpty());
    game.Tap("BuyOptions/OK");
    EXPECT_EQ(Player().Coins(), 850);
    EXPECT_THAT(TakeMethods(), ElementsAre("BuyRoom"));

    // A tap on a cell within the new room selects it, which brings up the handles dragged next.
    game.Tap(At({9, 7}));
    game.Drag("RoomEditPanel/Right", Point(14, 8));
    game.Tap("MoveOptions/OK");
    const std::vector<JsonValue> moved = TakeCommands();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_THAT(moved[0].ToString(), testing::AllOf(testing::HasSubstr("MoveRoom"), testing::HasSubstr("tileGrid")));
    // Pulling the right edge to x 14 leaves the left one at 8, so the width is 14 - 8 = 6 and the
    // room covers x 8 to 13 and y 6 to 9.
    EXPECT_EQ(FirstRoom().LayoutBounds(), GridRect(8, 6, 6, 4));
    // Looks for a path from outside the left wall to a cell within. It is a lambda because the
    // same search must fail before the door is there and succeed afterwards.
    const auto wayIn = [] { return GamePathFinding::Instance().FindPath({5, 7}, {8, 7}, {8, 7}, GridRect(), false); };
    EXPECT_FALSE(wayIn());

    game.Tap("DoorsTab");
    game.Wait(0.6);
    DragOut("CottageDoor", {10, 6});
    game.Tap("BuildingEditButtons/OK");
    game.Wait(0.6);
    EXPECT_EQ(Wall({10, 6}, DOWN).Content()->Name(), "Buildings/Walls/Doorway");
    // The door is in the wall between these two cells, so a path through it has both. Without a
    // path the empty fallback makes the check fail instead of throwing.
    EXPECT_THAT(wayIn().value_or(GridPath()), testing::IsSupersetOf({GridPosition{10, 5}, GridPosition{10, 6}}));

    game.Tap("WallpaperTab");
    game.Wait(0.6);
    DragOut("MintStripes", {9, 9});
    game.Tap("WallpaperConfirmButton/OK");
    EXPECT_THAT(TakeMethods(), ElementsAre("PurchaseBuilding", "SaveRoomWallpaper"));
    game.Tap("ShopMenu/Exit");
    game.Wait(0.5);
    EXPECT_TRUE(RoomWallStateManager::IsDynamic());

    RestartIntoWorld();
    // The widened room has 6 x 4 = 24 cells.
    EXPECT_EQ(FirstRoom().tileIds, std::vector<int>(24, kOak));
    // The paper was dropped at {9, 9}; finding it at {13, 9}, the other end of the upper wall,
    // shows that it covers the whole side.
    EXPECT_EQ(Wall({13, 9}, UP).WallpaperMaterial(RoomWallSide::Inside)->Name(), "Wallpapers/MintStripes");
    EXPECT_EQ(Wall({10, 6}, DOWN).Content()->Name(), "Buildings/Walls/Doorway");
}

TEST_F(RoomsJourney, TheFurnituresEyeGoesWhileTheShopsHelpOrSearchIsOpenOverTheTiles) {
    EnterRooms({});
    OpenShelf(ItemSubcategory::Tiles);
    DragOut("GardenPath", {8, 6});
    ASSERT_TRUE(game.CanTap("HideFurniture"));
    game.Tap("ShopMenu/Help");
    game.WaitFor("DecorShopInfoMenu/Drag", 2);
    WaitUntilAtRest();
    // The button must be hidden, not just covered, hence Shows here and CanTap once the help is
    // closed.
    EXPECT_FALSE(game.Shows("HideFurniture")) << "under the help's pages";
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    EXPECT_TRUE(game.CanTap("HideFurniture"));

    // At 1024x768 the search box's cross would stand on it.
    game.Tap("Tools/Search");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("HideFurniture")) << "under the search box";
    game.Tap("FilterMenu/CloseFilter");
    WaitUntilAtRest();
    EXPECT_TRUE(game.CanTap("HideFurniture"));
}

TEST_F(RoomsJourney, TilesArePaintedOutsideAndInAndSavedOnLeaving) {
    // The room covers x 10 to 12 and y 4 to 6, so the selection dragged from {8, 6} to {10, 8}
    // overlaps it in the single cell {10, 6}.
    EnterRooms({{10, 4, 3, 3}});
    OpenShelf(ItemSubcategory::Tiles);
    DragOut("GardenPath", {8, 6});
    game.Drag(At({8, 6}), At({10, 8}));
    game.Tap("FloorTileBadge/Paint");
    EXPECT_EQ(ShownTile({9, 7}), kPath);
    EXPECT_EQ(ShownTile({10, 6}), kOak) << "a selection outside paints no room";

    game.Tap(At({11, 5}));
    // Starts within the room and ends at x 13, one cell beyond its last column. The cell where a
    // selection starts decides whether it paints the room or the ground.
    game.Drag(At({11, 5}), At({13, 5}));
    game.Tap("FloorTileBadge/Paint");
    EXPECT_EQ(ShownTile({13, 5}), 0) << "nor does one inside leak out";
    EXPECT_THAT(TakeMethods(), IsEmpty());
    game.Tap("ShopMenu/Exit");
    game.Wait(0.5);
    // The ground and the room are stored apart, so leaving the shop sends one request for the grid
    // and one for the room's tiles.
    EXPECT_THAT(TakeMethods(), ElementsAre("SaveTileGrid", "SaveRoomTiles"));

    RestartIntoWorld();
    LookAtThePlot();
    EXPECT_EQ(ShownTile({10, 8}), kPath);
    EXPECT_EQ(ShownTile({12, 5}), kPath);
    EXPECT_EQ(ShownTile({10, 5}), kOak);

    OpenShelf(ItemSubcategory::Tiles);
    DragOut("TileEraser", {8, 7});
    game.Tap("FloorTileBadge/Paint");
    game.Tap(At({9, 7}));
    game.Tap("FloorTileBadge/Paint");
    EXPECT_EQ(ShownTile({9, 7}), 0);
    EXPECT_EQ(FloorTileManager::Instance()->Selection().x, 10) << "the selection walks on";
    game.Tap("ShopMenu/Exit");
    game.Wait(0.5);
    // The eraser's id is in the record although the cell shows 0.
    EXPECT_THAT(Player().FindItemWithType<ExpansionItem>()->GetLayout(1)->tileGrid.TileIds(), Contains(kEraser));
}

TEST_F(RoomsJourney, ALookAtTheRoomShelfClearsTheBadgeOfANewRoom) {
    // Enters without EnterRooms, so the player's starting items stay. The count therefore reads
    // 1/2 here, against 0/4 for the emptied player of level 10.
    EnterWorld({.level = 4});
    game.WaitUntil([] { return Player().IsBadgedItemUnviewed(kRoom); });
    OpenShelf(ItemSubcategory::Room);
    EXPECT_EQ(game.TextOf("BuyRoom/Count"), "1/2");
    game.Tap("ShopMenu/Exit");
    game.Wait(0.5);
    EXPECT_FALSE(Player().IsBadgedItemUnviewed(kRoom));
}

TEST_F(RoomsJourney, WallsStandByTheCameraAndTheButton) {
    // The rooms cover x 4 to 5 with y 4 to 6, and x 6 to 7 with y 4 to 5. They share the wall
    // right of {5, 4}, while {5, 6} has no neighbour on its right and keeps an outer wall there.
    EnterRooms({{4, 4, 2, 3}, {6, 4, 2, 2}});
    EXPECT_FALSE(Wall({4, 4}, LEFT).IsTopVisible());
    EXPECT_FALSE(Wall({5, 4}, RIGHT).IsTopVisible()) << "it lies between two rooms";
    EXPECT_TRUE(Wall({5, 6}, RIGHT).IsTopVisible());
    GameGround::Instance()->GetMoveCamera()->RotateBy(180);
    // Half a turn swaps the near and the far side, so the left wall that was lowered now stands.
    EXPECT_TRUE(Wall({4, 4}, LEFT).IsTopVisible());

    game.Tap("WallButton");
    EXPECT_TRUE(Wall({5, 4}, RIGHT).IsTopVisible());
    EditFirstRoom();
    // Editing lowers the walls even though the button has raised them, and leaving the mode must
    // bring the button's choice back.
    EXPECT_FALSE(Wall({5, 4}, RIGHT).IsTopVisible());
    GameGround::Instance()->StartDefaultPlayingMode();
    game.Step(2);
    EXPECT_TRUE(Wall({5, 4}, RIGHT).IsTopVisible());
}

TEST_F(RoomsJourney, ResizingKeepsTilesOnTheirCellsAndFittingsOnTheirWalls) {
    // The room covers x 4 to 7 and y 4 to 6. The door is placed from outside: the lower side of
    // {6, 7} is the same wall as the upper side of {6, 6}, which the window shares at {7, 6}.
    EnterRooms({{4, 4, 4, 3}}, {{kWindow, {7, 6}, UP}, {kDoor, {6, 7}, DOWN}, {kSofa, {4, 4}}});
    IRoomExtension::UpdateTile(FirstRoom(), {4, 5}, kPath);
    RoomEditPanel& panel = EditFirstRoom();
    // Grows by two columns to the left. The painted cell moves from the room's first column to its
    // third, yet must stay at {4, 5} in the world.
    panel.TryResizeRoom({2, 4, 6, 3});
    EXPECT_EQ(ShownTile({4, 5}), kPath);
    EXPECT_EQ(ShownTile({2, 5}), kOak);

    panel.TryMoveRoom({3, 5});
    // The move by {1, 1} takes the window to {8, 7} and the door to {7, 8}. Cutting the room to x
    // 3 to 7 then pushes the window to 7, and the door gives way to 6.
    panel.TryResizeRoom({3, 5, 5, 3});
    EXPECT_EQ(Spot(kWindow), (GridPosition{7, 7}));
    EXPECT_EQ(Spot(kDoor), (GridPosition{6, 8}));
    panel.TryResizeRoom({3, 5, 3, 3});
    EXPECT_FALSE(panel.IsValidRoomPosition()) << "the sofa is cut in two";
    panel.TryResizeRoom({3, 5, 6, 3});
    panel.TryResizeRoom({3, 5, 6, 4});
    // With the room back at six columns the window returns to x 8, and the fourth row takes it up
    // with the wall to y 8.
    EXPECT_EQ(Spot(kWindow), (GridPosition{8, 8}));

    panel.OnResizeConfirmButtonClick();
    EXPECT_THAT(TakeMethods(), ElementsAre("MoveRoom"));
    EXPECT_EQ(Find(kSofa)->Position(), (GridPosition{5, 5}));
    // The door is back at x 7 as well: being pushed aside by a narrower preview does not last.
    EXPECT_EQ(Wall({7, 8}, UP).Content()->Name(), "Buildings/Walls/Doorway");

    EditFirstRoom().TryMoveRoom({-2, 5});
    // The panel was moved by a direct call, so the button gets a frame to follow before it is
    // checked.
    game.Step();
    EXPECT_FALSE(game.CanTap("MoveOptions/OK"));
    game.Tap("MoveOptions/Cancel");
    EXPECT_EQ(Spot(kSofa), (GridPosition{5, 5}));
    // Confirming a room that has not changed sends nothing.
    EditFirstRoom().OnResizeConfirmButtonClick();
    EXPECT_THAT(TakeMethods(), IsEmpty());
}

TEST_F(RoomsJourney, AStashedRoomComesBackForNothingAndAnUnpaidOneNotAtAll) {
    EnterRooms({{4, 4, 4, 3}}, {{kSofa, {4, 4}}, {kWelcomeSign, {4, 6}}});
    OpenShelf(ItemSubcategory::Room);
    EditFirstRoom();
    game.Tap("MoveOptions/Stash");
    game.Tap("DeleteRoomConfirmMenu/Yes");
    EXPECT_TRUE(Player().IsItemInStash(kSofa));
    // The sign stood in the room too, but unlike the sofa it stays on the ground.
    EXPECT_TRUE(GameGrid::GetBuildingAtGridPosition({4, 6}));
    EXPECT_EQ(ShownTile({4, 4}), 0);

    game.Tap("UnstashRoom");
    game.Tap("UnstashOptions/OK");
    EXPECT_EQ(Player().Coins(), 1000);
    EXPECT_FALSE(Player().IsItemInStash(kRoom));

    game.Tap("BuyRoom");
    GameGround::Instance()->GetGameMode<ConstructionMode>()->GetRoomEditPanel()->TryMoveRoom({1, 10});
    // The coins go after the room was picked up, so that the refusal has to come from the
    // confirmation.
    Player().SetCoins(0);
    game.Tap("BuyOptions/OK");
    EXPECT_EQ(RoomManager::Instance()->Rooms().size(), 1u);
    EXPECT_FALSE(GameGrid::GetRoom({1, 10}));
    // The refused purchase adds no BuyRoom to the two requests of the stashed room.
    EXPECT_THAT(TakeMethods(), ElementsAre("StashRoom", "AddRoom"));
}

TEST_F(RoomsJourney, WallpaperThatIsNotConfirmedLeavesNoTrace) {
    EnterRooms({{4, 4, 4, 3}}, {}, [](LocalPlayer& player) {
        player.FindItemWithType<Item::RoomItem>()->GetLayout(1)->wallpapers = {{kButterStripes, LEFT}};
    });
    auto& paper = *DescriptionDatabase::FindDescription<WallpaperItemDescription>(kMintStripes);
    auto* mode = GameGround::Instance()->StartGameMode<WallpaperEditingMode>();
    // The cell {8, 5} is outside the room, and its left side is the room's right wall, so the
    // preview goes on the outer face. The next call moves the preview on, and this face must be
    // bare again.
    mode->StartEditWallpaper(paper, {8, 5}, LEFT);
    EXPECT_TRUE(Wall({7, 4}, RIGHT).WallpaperMaterial(RoomWallSide::Outside));
    mode->StartEditWallpaper(paper, {4, 5}, LEFT);
    EXPECT_FALSE(Wall({7, 4}, RIGHT).WallpaperMaterial(RoomWallSide::Outside));
    const auto leftWallPaper = [] {
        const Material* material = Wall({4, 5}, LEFT).WallpaperMaterial(RoomWallSide::Inside);
        return material ? material->Name() : "";
    };
    EXPECT_EQ(leftWallPaper(), "Wallpapers/MintStripes");

    // Leaving in the middle of a drag puts back what the wall had.
    mode->StartDraggingEditWallpaper();
    GameGround::Instance()->StartDefaultPlayingMode();
    EXPECT_EQ(leftWallPaper(), "Wallpapers/ButterStripes");
    // Dragging the paper must not leave ordinary dragging switched off once the mode has ended.
    EXPECT_TRUE(GameGround::Instance()->IsDragEnabled());
    EXPECT_THAT(TakeMethods(), IsEmpty());
}

TEST_F(RoomsJourney, ARoomOfAnotherLayoutTakesNoEdits) {
    EnterRooms({{8, 6, 3, 3}}, {},
               [](LocalPlayer& player) { player.FindItemWithType<ExpansionItem>()->SetTileData(1, {kPath}); });
    // The room belongs to layout 1. With layout 2 on display it still shows its floor, but
    // editing, papering and painting must leave it alone.
    LayoutManager::Instance()->SetDisplayLayout(2);
    EXPECT_EQ(ShownTile({0, 0}), 0);
    EXPECT_FALSE(EditFirstRoom().IsEditing());
    EXPECT_FALSE(RoomManager::Instance()->TryGetValidWallpaperRoomSideFacing({8, 6}, LEFT));

    OpenShelf(ItemSubcategory::Tiles);
    DragOut("GardenPath", {9, 7});
    game.Tap("FloorTileBadge/Paint");
    EXPECT_EQ(ShownTile({9, 7}), kOak);
    game.Tap("ShopMenu/Exit");
    game.Wait(0.5);
    EXPECT_THAT(TakeMethods(), IsEmpty());
}

TEST_F(RoomsJourney, WhatCannotBeShownStaysInTheRecord) {
    // The first room is sound. The others have no width, lie far off the plot, or get a size below
    // that no longer fits an int once a position is added.
    EnterRooms({{4, 4, 2, 2}, {8, 8, 0, 3}, {-900, 8, 2, 2}, {9, 9, 1, 1}}, {}, [](LocalPlayer& player) {
        const std::vector<Item::RoomItem*> rooms = player.FindAllItemsWithType<Item::RoomItem>();
        // Three ids for four cells: an unknown one, a sofa's, and a real tile. They fill the room
        // column by column, so index 1 is {4, 5} and index 2 is {5, 4}.
        rooms.front()->GetLayout(1)->tileGrid.SetTileIds({999, kSofa, kPath});
        rooms.front()->GetLayout(1)->wallpapers = {{kSofa, UP}, {kMintStripes, static_cast<BuildingFacing>(7)}};
        rooms.back()->GetLayout(1)->size = {INT_MAX, INT_MAX};
        player.FindItemWithType<ExpansionItem>()->SetTileData(1, std::vector<int>(5000, 999));
    });
    EXPECT_EQ(RoomManager::Instance()->Rooms().size(), 1u);
    EXPECT_EQ(ShownTile({4, 5}), 0);
    EXPECT_EQ(ShownTile({5, 4}), kPath);

    EditFirstRoom().OnResizeConfirmButtonClick();
    OpenShelf(ItemSubcategory::Tiles);
    game.Tap("ShopMenu/Exit");
    game.Wait(0.5);
    // Passing through both editors without a change must not write a tidied record over the odd
    // one.
    EXPECT_THAT(TakeMethods(), IsEmpty());
    RestartIntoWorld();
    EXPECT_EQ(Player().GetItemCount(kRoom), 4);
    EXPECT_THAT(FirstRoom().GetLayout()->tileGrid.TileIds(), ElementsAre(999, kSofa, kPath));
    EXPECT_EQ(FirstRoom().GetLayout()->wallpapers.size(), 2u);
}

TEST(FloorTileKeys, HoldACellAndItsTile) {
    // The x counts in hundreds: 3 x 100 + 7 = 307. The y of 99 below is the highest that leaves x
    // untouched.
    EXPECT_EQ(FloorTileHandler::EncodeTilePosition({3, 7}, 0), 307);
    EXPECT_EQ(FloorTileHandler::DecodeTilePosition(FloorTileHandler::EncodeTilePosition({41, 99}, kPath)),
              std::pair(GridPosition{41, 99}, kPath));
}

}  // namespace
