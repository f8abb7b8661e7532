/*
 * Shows a room item in the scene and passes the player's changes back to it. SetLayout picks a
 * placement and copies it into the live position, size and tiles, which can then be edited without
 * touching the placement. The saving methods compare or hand over these live values, and RoomItem
 * decides whether anything is recorded. The item must be set before SetLayout, which looks up the
 * placement there.
 */
#include "game/world/rooms/Room.h"

#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/rooms/IRoomExtension.h"
#include "game/world/rooms/RoomItem.h"

void Room::OnStarted() {
    // The doors and windows have come since the room was made.
    IRoomExtension::RefreshAllWalls(*this);
    // Follows the wall refresh, which may have created segments that need their state.
    IRoomExtension::RefreshWallState(*this);
    RoomWallStateManager::OnWallStateChange().Subscribe(this, &Room::OnWallStateChange);
}

void Room::OnWallStateChange(RoomWallState state) {
    IRoomExtension::RefreshWallState(*this, state);
}

Item::RoomItem* Room::GetRoomItem() const {
    return As<Item::RoomItem>(baseItem);
}

int Room::DefaultTileId() const {
    return GetRoomItem()->GetRoomItemDescription().defaultTileId;
}

GridRect Room::LayoutBounds() const {
    return layout->GetBounds();
}

void Room::SetLayout(int layoutId) {
    if (!layout || layout->layoutId != layoutId) {
        layout = GetRoomItem()->GetLayout(layoutId);
        // Reads its values through the layout pointer, so that is set first. Asking for the
        // current layout again skips this and keeps unsaved edits.
        IRoomExtension::UpdateFromLayout(*this);
    }
}

bool Room::IsEditable() const {
    return layout->layoutId == LayoutManager::Instance()->DisplayLayoutId();
}

GridPosition Room::Position() const {
    return GridPosition::Nearest(Object()->Position());
}

void Room::SetPosition(GridPosition position) {
    Object()->SetPosition(GameGrid::ToWorldPosition(position, 0.0f));
}

void Room::SetSize(Vec2Int value) {
    size = value;
    // The segments' cells depend on the size. Their number must already fit, as this does not add
    // any.
    IRoomExtension::RefreshAllWalls(*this);
}

std::vector<Building*> Room::GetBuildingsInRoom() const {
    std::vector<Building*> buildings = BuildingManager::Instance()->Buildings();
    std::erase_if(buildings, [this](const Building* building) { return !MovesWithRoom(*building); });
    return buildings;
}

bool Room::MovesWithRoom(const Building& building) const {
    if (building.GetBuildingItemDescription()->isStatic) {
        return false;
    }
    GridPosition cell = building.Position();
    const IRoom* own = GameGrid::GetRoom(cell);
    // Ordinary buildings belong to the room that holds their cell.
    if (!building.IsWallBuilding()) {
        return own == this;
    }
    BuildingFacing facing = building.Facing();
    BuildingFacingUtils::FlipGridPositionAndFacing(cell, facing);
    const IRoom* across = GameGrid::GetRoom(cell);
    // A door or window may be recorded on either side of its wall, so both cells are tried. It
    // moves only if one is in this room and the other is in no room.
    return (own == this && !across) || (!own && across == this);
}

void Room::SaveWallpaper(const WallpaperItemDescription& wallpaper, BuildingFacing facing, RoomWallSide side) {
    if (IsEditable()) {
        GetRoomItem()->TrySaveWallpaper(layout->layoutId, wallpaper, facing, side);
        // Runs even when the item already had this paper and saved nothing, so the walls show it
        // in place of a preview.
        IRoomExtension::SetWallpaper(*this, &wallpaper, facing, side);
    }
}

// A stored list of the wrong length is no change of the player's, so it stays as it is until he makes one.
std::vector<int> Room::TilesToSave() const {
    std::vector<int> asLoaded = layout->tileGrid.TileIds();
    // Repeats the padding or cutting done on loading. Five stored tiles in a room of six cells get
    // one default tile, and if that equals the live list, the five are returned and count as
    // unchanged.
    asLoaded.resize(tileIds.size(), DefaultTileId());
    // The sizes are compared as well, since 2 by 3 and 3 by 2 both have six tiles and could hold
    // equal lists.
    return size == layout->size && asLoaded == tileIds ? layout->tileGrid.TileIds() : tileIds;
}

void Room::ApplyViewChanges(const std::vector<Item::BuildingItem*>& movedBuildingItems) {
    GetRoomItem()->TryMove(IRoomExtension::GetViewBounds(*this), movedBuildingItems, TilesToSave(), layout->layoutId);
}

void Room::ApplyTileChanges() {
    if (IsEditable()) {
        GetRoomItem()->TrySaveTiles(layout->layoutId, TilesToSave());
    }
}

// Places the room without a charge, whereas BuyNewRoom can fail on the requirements or the cost.
void Room::ApplyNewRoom() {
    GetRoomItem()->AddRoom(IRoomExtension::GetViewBounds(*this), layout->layoutId, *MainController::GetLocalPlayer());
}

bool Room::BuyNewRoom() {
    return GetRoomItem()->TryBuyRoom(IRoomExtension::GetViewBounds(*this), layout->layoutId,
                                     *MainController::GetLocalPlayer());
}
