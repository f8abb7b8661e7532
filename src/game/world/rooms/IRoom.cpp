/*
 * Finds whether a wall edges a cell: exactly one of the two cells must lie in the layout's bounds.
 */
#include "game/world/rooms/IRoom.h"

// TODO(world/rooms): ask the room's wall segments.
bool IRoomExtension::HasWall(const IRoom& room, GridPosition cell, BuildingFacing facing) {
    const GridRect bounds = room.LayoutBounds();
    GridPosition across = cell;
    BuildingFacingUtils::FlipGridPositionAndFacing(across, facing);
    return bounds.Contains(cell) != bounds.Contains(across);
}
