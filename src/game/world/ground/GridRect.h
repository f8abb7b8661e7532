#pragma once

#include <climits>
#include <string>
#include <vector>

#include "game/world/ground/GridPosition.h"

/// A rectangle of cells, by its lowest cell and its size. `XMax` and `YMax` lie just outside it.
struct GridRect {
    static const GridRect NOT_DEFINED;

    constexpr GridRect() = default;
    constexpr GridRect(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}
    GridRect(GridPosition position, Vec2Int size) : GridRect(position.x, position.y, size.x, size.y) {}

    GridPosition Position() const { return {x, y}; }
    Vec2Int Size() const { return {width, height}; }
    int XMin() const { return x; }
    int YMin() const { return y; }
    int XMax() const { return SaturatingSum(x, width); }
    int YMax() const { return SaturatingSum(y, height); }
    int XCenter() const { return x + (width >> 1); }
    int YCenter() const { return y + (height >> 1); }
    GridPosition GetPositionInCentre() const { return {x + width / 2, y + height / 2}; }

    void SetCenter(GridPosition center);
    /// What lies wholly outside `limits` ends with a size of zero or less.
    void CropWithin(const GridRect& limits);
    void Encapsulate(const GridRect& other);
    /// With so many more cells on every side.
    GridRect Grown(int cells) const;

    GridPosition GetRandomGridPositionInBounds() const;
    /// Column by column.
    std::vector<GridPosition> GetGridPositions() const;
    /// The ring just outside, anticlockwise from its lowest cell.
    std::vector<GridPosition> GetSurroundingGridPositions() const;

    /// In straight steps; 0 inside.
    int DistanceFromGridPosition(GridPosition cell) const;
    bool IsGridPositionInside(GridPosition cell) const { return Contains(cell); }
    bool Contains(GridPosition cell) const { return cell.x >= x && cell.x < XMax() && cell.y >= y && cell.y < YMax(); }
    bool Contains(const GridRect& other) const;
    /// They share a piece of edge; a corner is not enough.
    bool IsAdjacentTo(const GridRect& other) const;

    Box3DInt ToBox3DInt() const;
    std::string ToString() const;
    bool operator==(const GridRect&) const = default;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

private:
    /// Rectangles come from the server's records too, so their far edges must not overflow.
    static int SaturatingSum(int a, int b) {
        return static_cast<int>(Clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
    }
};

inline constexpr GridRect GridRect::NOT_DEFINED{};
