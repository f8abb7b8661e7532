#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/base/Math.h"

struct Box3DInt;
struct GridRect;
struct Point3DInt;

/// A size or a step on the grid, in cells.
using Vec2Int = glm::ivec2;

/// A cell of the world. One cell is one unit: grid x is world x, and grid y is world z.
struct GridPosition {
    static constexpr GridPosition Zero() { return {}; }
    static GridPosition From(Vec2Int vector) { return {vector.x, vector.y}; }
    static GridPosition From(const Box3DInt& box);
    /// The cell whose corner is nearest, where `Under` gives the one that the point lies in.
    static GridPosition Nearest(Vec3 worldPosition);
    static GridPosition Under(Vec3 worldPosition);

    Vec2Int ToVector() const { return {x, y}; }
    Point3DInt ToPoint3DInt() const;
    /// "x=3, y=-2".
    std::string ToString() const;

    int SqrMagnitude() const { return x * x + y * y; }
    /// The lines along the far edges count as inside.
    int GridDistanceToBounds(const GridRect& bounds) const;

    constexpr GridPosition operator+(GridPosition other) const { return {x + other.x, y + other.y}; }
    constexpr GridPosition operator-(GridPosition other) const { return {x - other.x, y - other.y}; }
    constexpr GridPosition operator-() const { return {-x, -y}; }
    GridPosition operator+(std::same_as<Vec2Int> auto step) const { return {x + step.x, y + step.y}; }
    bool operator==(const GridPosition&) const = default;

    int x = 0;
    int y = 0;
};

template <>
struct std::hash<GridPosition> {
    std::size_t operator()(GridPosition cell) const {
        return static_cast<std::size_t>(cell.x) * 92821 + static_cast<std::size_t>(cell.y);
    }
};
