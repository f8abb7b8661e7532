#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <vector>

#include "game/foundation/geometry/Point3DInt.h"

/// An upright box on the lattice, by its lowest corner and its extents, which may be 0 or negative.
///
/// It is read in two ways: as unit cells (Cells, X2), and as a region of points that includes its far faces (Points,
/// Contains, Hull), so that a box with no extent is one point.
struct Box3DInt {
    static constexpr Box3DInt Zero() { return {}; }
    static constexpr Box3DInt UnitBoxXZ() { return {0, 0, 0, 1, 0, 1}; }
    static constexpr Box3DInt UnitBox() { return {0, 0, 0, 1, 1, 1}; }
    /// The unit box at that corner.
    static constexpr Box3DInt Create(int x, int y, int z) { return {x, y, z, 1, 1, 1}; }

    static Box3DInt Union(Box3DInt first, std::same_as<Box3DInt> auto... others) { return (first + ... + others); }
    static Box3DInt Hull(Point3DInt first, std::same_as<Point3DInt> auto... others) {
        return Union(Zero() + first, (Zero() + others)...);
    }

    int Left() const { return x; }
    int Right() const { return x + width; }
    int Top() const { return y; }
    int Bottom() const { return y + height; }
    int Front() const { return z; }
    int Back() const { return z + depth; }
    /// The last cell's coordinates.
    int X2() const { return x + std::max(0, width - 1); }
    int Y2() const { return y + std::max(0, height - 1); }
    int Z2() const { return z + std::max(0, depth - 1); }

    bool Contains(Point3DInt point) const;
    /// Both run up to 0 on an axis where the box ends below it.
    std::vector<Point3DInt> Points() const;
    std::vector<Box3DInt> Cells() const;

    Box3DInt Extrude(int dx, int dy, int dz) const { return {x, y, z, width + dx, height + dy, depth + dz}; }
    Box3DInt Translate(int dx, int dy, int dz) const { return {x + dx, y + dy, z + dz, width, height, depth}; }
    Box3DInt Translate(Point3DInt direction) const { return Translate(direction.x, direction.y, direction.z); }

    int HashCode() const;
    std::string ToString() const;

    Box3DInt operator+(Point3DInt direction) const { return Translate(direction); }
    Box3DInt operator-(Point3DInt direction) const { return Translate(-direction); }
    /// The smallest box around both.
    Box3DInt operator+(const Box3DInt& other) const;
    /// Mirrored through the origin.
    Box3DInt operator-() const { return {-Right(), -Bottom(), -Back(), width, height, depth}; }
    bool operator==(const Box3DInt&) const = default;

    int x = 0;
    int y = 0;
    int z = 0;
    int width = 0;
    int height = 0;
    int depth = 0;
};
