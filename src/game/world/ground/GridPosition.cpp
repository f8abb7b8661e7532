/*
 * Converts between world points, boxes and cells, with world z as grid y, and measures
 * straight-step distances to a rectangle.
 */
#include "game/world/ground/GridPosition.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/foundation/geometry/Box3DInt.h"
#include "game/world/ground/GridRect.h"

GridPosition GridPosition::From(const Box3DInt& box) {
    return {box.x, box.z};
}

GridPosition GridPosition::Nearest(Vec3 worldPosition) {
    return {RoundToInt(worldPosition.x), RoundToInt(worldPosition.z)};
}

// Rounds down for negative values too: -0.3 lies in cell -1, while Nearest gives 0.
GridPosition GridPosition::Under(Vec3 worldPosition) {
    return {FloorToInt(worldPosition.x), FloorToInt(worldPosition.z)};
}

Point3DInt GridPosition::ToPoint3DInt() const {
    return Point3DInt::CreateXZ(x, y);
}

std::string GridPosition::ToString() const {
    return fmt::format("x={}, y={}", x, y);
}

int GridPosition::GridDistanceToBounds(const GridRect& bounds) const {
    return std::max({bounds.x - x, x - bounds.XMax(), 0}) + std::max({bounds.y - y, y - bounds.YMax(), 0});
}
