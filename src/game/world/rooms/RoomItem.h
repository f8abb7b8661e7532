#pragma once

#include <vector>

#include "game/items/BaseItem.h"
#include "game/world/rooms/RoomItemDescription.h"

class Room;

namespace Item {

class BuildingItem;

/// A room that a player owns, with its place in each layout that has it. Every change is journalled here, and a Try
/// that gives false has changed nothing.
class RoomItem : public BaseItem {
public:
    using Buildings = std::vector<BuildingItem*>;

    explicit RoomItem(RoomItemDescription* description) : BaseItem(description) {}

    RoomItemDescription& GetRoomItemDescription() const { return static_cast<RoomItemDescription&>(*description); }

    const std::vector<Ptr<RoomItemLayout>>& Layouts() const { return layouts; }
    /// Null when the room is not placed in that layout.
    RoomItemLayout* GetLayout(int layoutId) const;
    RoomItemLayout& GetOrCreateLayout(int layoutId);
    void RemoveLayout(int layoutId);
    /// With the default floor and wallpaper.
    RoomItemLayout& CreateDefaultLayout(int layoutId, const GridRect& bounds);
    RoomItemLayout& CreateDefaultLayout(int layoutId, GridPosition gridPosition);

    /// Unknown to the RoomManager, and not on the grid.
    Room* CreateRoom(int layoutId);

    /// Places a room that the player owns, or one from his stash.
    void AddRoom(const GridRect& bounds, int layoutId, LocalPlayer& player);
    bool TryBuyRoom(const GridRect& bounds, int layoutId, LocalPlayer& player);
    /// The buildings' placements already hold their new cells.
    bool TryMove(const GridRect& bounds, const Buildings& movedBuildingItems, const std::vector<int>& tileData,
                 int layoutId);
    bool TrySaveTiles(int layoutId, const std::vector<int>& tileData);
    bool TrySaveWallpaper(int layoutId, const WallpaperItemDescription& wallpaper, BuildingFacing facing,
                          RoomWallSide side);
    /// Whatever loses its last placement goes into the stash.
    void RemoveRoom(int layoutId, const Buildings& removedBuildingItems);

protected:
    using BaseItem::ReadSaveDataImpl;
    using BaseItem::WriteSaveDataImpl;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    std::vector<Ptr<RoomItemLayout>> layouts;
};

}  // namespace Item
