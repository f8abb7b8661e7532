#pragma once

#include <array>
#include <vector>

#include "engine/base/Handles.h"
#include "game/world/buildings/BuildingFacing.h"
#include "game/world/ground/GridRect.h"

class RoomItemLayout;
class RoomWall;
class SceneObject;

inline constexpr std::array kRoomFacings = {BuildingFacing::LEFT, BuildingFacing::UP, BuildingFacing::RIGHT,
                                            BuildingFacing::DOWN};

/// A room, as the ground map and IRoomExtension see it. While it is edited, it differs from its placement.
class IRoom {
public:
    using Segments = std::vector<Ref<RoomWall>>;

    virtual ~IRoom() = default;

    virtual SceneObject* GetSceneObject() const = 0;
    /// The placement that it shows, which also holds its wallpapers, and the cells of that.
    virtual RoomItemLayout* GetLayout() const = 0;
    virtual GridRect LayoutBounds() const = 0;
    virtual int DefaultTileId() const = 0;

    /// Its lowest cell.
    virtual GridPosition Position() const = 0;
    virtual void SetPosition(GridPosition position) = 0;
    virtual Vec2Int Size() const = 0;
    /// Lays the walls again.
    virtual void SetSize(Vec2Int size) = 0;

    /// From the low end of that wall to the high one.
    Segments& Walls(BuildingFacing facing) { return walls.at(static_cast<std::size_t>(facing)); }
    const Segments& Walls(BuildingFacing facing) const { return walls.at(static_cast<std::size_t>(facing)); }

    /// The room's own copy, column by column.
    std::vector<int> tileIds;

private:
    std::array<Segments, kRoomFacings.size()> walls;
};
