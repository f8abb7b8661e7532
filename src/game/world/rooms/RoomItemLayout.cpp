/*
 * Finds the wallpaper on a given wall face and converts a room's placement to and from its save
 * record. Writing builds a new record with one node for each wallpaper, and reading replaces the
 * placement's saved values.
 */
#include "game/world/rooms/RoomItemLayout.h"

#include <algorithm>

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/server/records/WorldNodes.h"
#include "game/world/rooms/wallpaper/WallpaperItemDescription.h"

WallpaperItemDescription* RoomWallpaper::GetWallpaperItemDescription() const {
    return DescriptionDatabase::FindDescription<WallpaperItemDescription>(wallpaperId);
}

Ptr<RoomWallpaperNode> RoomWallpaper::WriteSaveData() const {
    const auto record = Make<RoomWallpaperNode>();
    record->id = wallpaperId;
    // Facing and side are saved as the enums' numbers, so reordering either enum would change what
    // existing records mean.
    record->facing = static_cast<int>(facing);
    record->side = static_cast<int>(side);
    return record;
}

RoomWallpaper* RoomItemLayout::GetWallpaper(BuildingFacing facing, RoomWallSide side) {
    const auto found = std::ranges::find_if(
        wallpapers, [&](const RoomWallpaper& entry) { return entry.facing == facing && entry.side == side; });
    // The pointer leads into the vector, so it must not be kept across a change to wallpapers.
    return found == wallpapers.end() ? nullptr : &*found;
}

Ptr<RoomItemLayoutNode> RoomItemLayout::WriteSaveData() const {
    const auto record = Make<RoomItemLayoutNode>();
    record->id = layoutId;
    record->x = gridPosition.x;
    record->y = gridPosition.y;
    record->sizeX = size.x;
    record->sizeY = size.y;
    record->wallpapers = {};
    for (const RoomWallpaper& wallpaper : wallpapers) {
        record->wallpapers.push_back(wallpaper.WriteSaveData());
    }
    record->tileGrid = tileGrid.WriteSaveData();
    return record;
}

// isUnconfirmed is not part of the record and keeps its value here.
void RoomItemLayout::ReadSaveData(const RoomItemLayoutNode& record) {
    layoutId = record.id;
    gridPosition = {record.x, record.y};
    size = {record.sizeX, record.sizeY};
    // Without this, reading into a layout already in use would add to its old wallpapers.
    wallpapers.clear();
    for (const RoomWallpaperNode* entry : record.wallpapers) {
        // Null entries are dropped, so the list may come out shorter than the record's.
        if (entry) {
            wallpapers.push_back(
                {entry->id, static_cast<BuildingFacing>(entry->facing), static_cast<RoomWallSide>(entry->side)});
        }
    }
    tileGrid.ReadSaveData(record.tileGrid);
}
