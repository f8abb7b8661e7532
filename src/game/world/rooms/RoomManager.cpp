/*
 * Creates the viewed player's rooms for the displayed layout and keeps the list that the look-ups
 * walk. Questions about walls and cells go to each listed room through IRoomExtension. Wallpaper
 * calls first resolve a cell and facing to one room face, then show, refresh or save on it. The
 * count and stash queries use the local player instead, who need not be the one being viewed.
 */
#include "game/world/rooms/RoomManager.h"

#include <algorithm>

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/items/LocalPlayer.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/rooms/IRoomExtension.h"
#include "game/world/rooms/RoomItem.h"

namespace {

/// A placement that cannot be shown stays in the record as it is.
bool CanBeShown(const RoomItemLayout* layout) {
    // Both sides must be above 0 and the whole rectangle inside the grid. A 0 by 3 placement is
    // refused whatever its position.
    return layout && layout->size.x > 0 && layout->size.y > 0 && GameGrid::GetBounds().Contains(layout->GetBounds());
}

}  // namespace

void RoomManager::OnCreated() {
    // Done before the early return, so the instance is registered even when no player is being
    // viewed.
    RegisterInstance();
    const LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
    if (!player) {
        return;
    }
    const int layoutId = LayoutManager::Instance()->DisplayLayoutId();
    for (Item::RoomItem* item : player->FindAllItemsWithType<Item::RoomItem>()) {
        if (CanBeShown(item->GetLayout(layoutId))) {
            Room* room = item->CreateRoom(layoutId);
            // CreateRoom neither lists the room nor puts it on the grid, so both calls are needed.
            AddRoom(*room);
            GameGrid::AddRoom(*room);
        }
    }
}

void RoomManager::OnStarted() {
    // Which dynamic walls would hide their room depends on the view, so a turn of the camera has
    // to work them out again.
    GameCamera::OnCameraRotated().Subscribe(this, &RoomManager::RefreshWallState);
}

void RoomManager::AddRoom(Room& room) {
    rooms.emplace_back(&room);
}

void RoomManager::RemoveRoom(const Room& room) {
    // Compares identity, not contents, so another room with the same bounds stays listed. A room
    // that is not listed changes nothing.
    std::erase_if(rooms, [&](const Ref<Room>& listed) { return listed.Identity() == &room; });
}

Room* RoomManager::FindRoom(Vec3 point) const {
    return FindRoomByGridPosition(GridPosition::Under(point));
}

Room* RoomManager::FindRoomByGridPosition(GridPosition position, const Room* excludeRoom) const {
    for (Room* room : rooms) {
        // The first match in list order wins. Passing excludeRoom lets a caller ask whether some
        // other room holds the cell.
        if (room != excludeRoom && IRoomExtension::ContainsGridPosition(*room, position)) {
            return room;
        }
    }
    return nullptr;
}

Vec3 RoomManager::GetAverageRoomCenter() const {
    Vec2 sum;
    for (const Room* room : rooms) {
        // Position is the lowest corner, so half the size leads to the middle. A 4 by 2 room whose
        // corner is at (10, 6) has its centre at (12, 7). With a second centre at (20, 9) the
        // result is x 16, z 8.
        sum += GameGrid::ToWorldPosition2D(room->Position()) + Vec2(room->Size()) / 2.0f;
    }
    return Vec3(sum.x, 0, sum.y) / static_cast<float>(rooms.size());
}

bool RoomManager::IsOnWall(GridPosition position, BuildingFacing facing) const {
    return std::ranges::any_of(rooms,
                               [&](const Room* room) { return IRoomExtension::HasWall(*room, position, facing); });
}

void RoomManager::RefreshWall(GridPosition position, BuildingFacing facing) {
    for (const Room* room : rooms) {
        IRoomExtension::RefreshWall(*room, position, facing);
    }
}

void RoomManager::RefreshWallState() {
    for (const Room* room : rooms) {
        IRoomExtension::RefreshWallState(*room);
    }
}

std::optional<WallpaperSurface> RoomManager::TryGetValidWallpaperRoomSideFacing(GridPosition position,
                                                                                BuildingFacing facing) const {
    // The first pass takes the cell as lying inside a room. Only if no room matches does the
    // second pass look at the same wall from its other side, as an outside face. Between two
    // adjoining rooms, the one that holds the cell therefore wins.
    for (const RoomWallSide side : {RoomWallSide::Inside, RoomWallSide::Outside}) {
        for (Room* room : rooms) {
            if (IRoomExtension::IsValidWallPositionForFacing(*room, position, facing)) {
                // A matching room that takes no edits ends the search, so the wallpaper does not
                // land on the neighbour's side instead.
                return room->IsEditable() ? std::optional(WallpaperSurface{room, facing, side}) : std::nullopt;
            }
        }
        // Position and facing are copies, so the caller's values stay as they were. The surface
        // returned from the second pass carries the flipped facing, which is the one the room
        // knows its wall by.
        BuildingFacingUtils::FlipGridPositionAndFacing(position, facing);
    }
    return std::nullopt;
}

void RoomManager::SetWallpaper(const WallpaperItemDescription& wallpaper, GridPosition position,
                               BuildingFacing facing) {
    if (const auto surface = TryGetValidWallpaperRoomSideFacing(position, facing)) {
        IRoomExtension::SetWallpaper(*surface->room, &wallpaper, surface->facing, surface->side);
    }
}

void RoomManager::RefreshWallpaper(GridPosition position, BuildingFacing facing) {
    if (const auto surface = TryGetValidWallpaperRoomSideFacing(position, facing)) {
        IRoomExtension::RefreshWallpaper(*surface->room, surface->facing, surface->side);
    }
}

void RoomManager::SaveWallpaper(const WallpaperItemDescription& wallpaper, GridPosition position,
                                BuildingFacing facing) {
    if (const auto surface = TryGetValidWallpaperRoomSideFacing(position, facing)) {
        surface->room->SaveWallpaper(wallpaper, surface->facing, surface->side);
    }
}

RoomItemDescription& RoomManager::GetRoomItemDescription() const {
    if (!roomItemDescription) {
        // Looked up on first use and then kept. The result is dereferenced below, so the database
        // must hold a room description by then.
        roomItemDescription = DescriptionDatabase::FindDescription<RoomItemDescription>();
    }
    return *roomItemDescription;
}

int RoomManager::GetMaxRoomCount() const {
    const Requirements::RequirementGroup* group = GetRoomItemDescription().GetRequirements();
    const auto* limit = group ? group->FindRequirement<Requirements::ItemCountBasedRequirement>() : nullptr;
    // Without an item-count requirement the limit is 0, and HasMaxRooms is then true even with no
    // rooms, since 0 >= 0.
    return limit ? limit->GetItemCountAtLevel(MainController::GetLocalPlayer()->LevelNumber()) : 0;
}

bool RoomManager::HasRoomInStash() const {
    return MainController::GetLocalPlayer()->IsItemInStash(GetRoomItemDescription().id);
}

Item::RoomItem* RoomManager::FindRoomItemWithoutLayout(int layoutId) const {
    for (Item::RoomItem* item : MainController::GetLocalPlayer()->FindAllItemsWithType<Item::RoomItem>()) {
        // An item placed only in other layouts counts as free for this one. The first such item is
        // returned.
        if (!item->GetLayout(layoutId)) {
            return item;
        }
    }
    return nullptr;
}
