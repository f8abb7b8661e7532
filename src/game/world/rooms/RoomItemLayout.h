#pragma once

#include <vector>

#include "game/world/buildings/BuildingFacing.h"
#include "game/world/editing/TileGrid.h"
#include "game/world/ground/GridRect.h"
#include "game/world/rooms/RoomWallState.h"

class RoomItemLayoutNode;
class RoomWallpaperNode;
class WallpaperItemDescription;

/// What covers one face of one of a room's four walls.
struct RoomWallpaper {
    /// Null when the id names no wallpaper.
    WallpaperItemDescription* GetWallpaperItemDescription() const;
    Ptr<RoomWallpaperNode> WriteSaveData() const;

    int wallpaperId = 0;
    BuildingFacing facing = BuildingFacing::LEFT;
    RoomWallSide side = RoomWallSide::Inside;
};

/// A room in one layout. A record may hold any numbers; they are all kept.
class RoomItemLayout : public Managed {
public:
    GridRect GetBounds() const { return {gridPosition, size}; }
    /// Null for a bare surface.
    RoomWallpaper* GetWallpaper(BuildingFacing facing, RoomWallSide side);

    Ptr<RoomItemLayoutNode> WriteSaveData() const;
    void ReadSaveData(const RoomItemLayoutNode& record);

    int layoutId = 0;
    GridPosition gridPosition;
    Vec2Int size{0, 0};
    std::vector<RoomWallpaper> wallpapers;
    TileGrid tileGrid;
    /// The player is still trying it out, so the item leaves it out of its record.
    bool isUnconfirmed = false;
};
