#pragma once

#include "game/world/buildings/BuildingFacing.h"
#include "game/world/ground/GridRect.h"

/// A room, as the ground map sees it.
class IRoom {
public:
    virtual ~IRoom() = default;

    /// The cells of the placement that it shows.
    virtual GridRect LayoutBounds() const = 0;

    // TODO(world/rooms): the members that the room geometry needs.
};

namespace IRoomExtension {

/// Whether that side of the cell lies on the room's edge.
bool HasWall(const IRoom& room, GridPosition cell, BuildingFacing facing);

}  // namespace IRoomExtension
