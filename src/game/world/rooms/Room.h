#pragma once

#include <vector>

#include "game/world/buildings/BaseItemBehaviour.h"
#include "game/world/rooms/IRoom.h"
#include "game/world/rooms/RoomWallState.h"

class Building;
class WallpaperItemDescription;

namespace Item {
class BuildingItem;
class RoomItem;
}  // namespace Item

/// A room item in the scene. Its object lies on the corner of its lowest cell.
class Room : public BaseItemBehaviour, public IRoom {
public:
    Item::RoomItem* GetRoomItem() const;
    SceneObject* GetSceneObject() const override { return Object(); }
    int DefaultTileId() const override;

    RoomItemLayout* GetLayout() const override { return layout; }
    GridRect LayoutBounds() const override;
    /// The item must have a placement there.
    void SetLayout(int layoutId);
    /// Rooms stay standing while another layout is displayed, but then take no edits.
    bool IsEditable() const;

    GridPosition Position() const override;
    void SetPosition(GridPosition position) override;
    Vec2Int Size() const override { return size; }
    void SetSize(Vec2Int value) override;

    /// What moves with the room. A door or window between two rooms moves with neither.
    std::vector<Building*> GetBuildingsInRoom() const;

    // These hand what is shown to the item, which journals it.

    void SaveWallpaper(const WallpaperItemDescription& wallpaper, BuildingFacing facing, RoomWallSide side);
    void ApplyViewChanges(const std::vector<Item::BuildingItem*>& movedBuildingItems);
    void ApplyTileChanges();
    void ApplyNewRoom();
    bool BuyNewRoom();

    void OnStarted() override;

private:
    void OnWallStateChange(RoomWallState state);
    bool MovesWithRoom(const Building& building) const;
    std::vector<int> TilesToSave() const;

    Ptr<RoomItemLayout> layout;
    Vec2Int size{0, 0};
};
