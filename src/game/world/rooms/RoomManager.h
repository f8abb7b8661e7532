#pragma once

#include <optional>
#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/world/rooms/Room.h"

class RoomItemDescription;

/// One face of one of a room's walls.
struct WallpaperSurface {
    Room* room;
    BuildingFacing facing;
    RoomWallSide side;
};

/// Makes the viewed player's rooms, and knows them, on the grid or not. Look-ups give null for none.
class RoomManager : public Utils::SingletonBehaviour<RoomManager> {
public:
    /// A copy, in the order they were made.
    std::vector<Room*> Rooms() const { return {rooms.begin(), rooms.end()}; }
    void AddRoom(Room& room);
    void RemoveRoom(const Room& room);

    Room* FindRoom(Vec3 point) const;
    Room* FindRoomByGridPosition(GridPosition position, const Room* excludeRoom = nullptr) const;
    bool IsGridPositionInAnyRoom(GridPosition position) const { return FindRoomByGridPosition(position) != nullptr; }
    /// There must be a room.
    Vec3 GetAverageRoomCenter() const;

    // Walls, each named by a cell on either side of it.

    bool IsOnWall(GridPosition position, BuildingFacing facing) const;
    void RefreshWall(GridPosition position, BuildingFacing facing);
    void RefreshWallState();

    /// The face that looks at the cell. None too on a room that takes no edits; the other three then do nothing.
    std::optional<WallpaperSurface> TryGetValidWallpaperRoomSideFacing(GridPosition position,
                                                                       BuildingFacing facing) const;
    /// Only shows it, until RefreshWallpaper.
    void SetWallpaper(const WallpaperItemDescription& wallpaper, GridPosition position, BuildingFacing facing);
    void RefreshWallpaper(GridPosition position, BuildingFacing facing);
    void SaveWallpaper(const WallpaperItemDescription& wallpaper, GridPosition position, BuildingFacing facing);

    // The local player's rooms.

    RoomItemDescription& GetRoomItemDescription() const;
    int GetMaxRoomCount() const;
    bool HasMaxRooms() const { return std::ssize(rooms) >= GetMaxRoomCount(); }
    bool HasRoomInStash() const;
    Item::RoomItem* FindRoomItemWithoutLayout(int layoutId) const;

    void OnCreated() override;
    void OnStarted() override;

private:
    std::vector<Ref<Room>> rooms;
    mutable Ptr<RoomItemDescription> roomItemDescription;
};
