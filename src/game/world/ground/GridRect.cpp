/*
 * Does the arithmetic of cell rectangles. Cropping, joining and growing work on the edges and turn
 * them back into a size through FromEdges, with sums and differences clamped to the int range. A
 * size of zero or less is allowed and simply yields no cells when listed.
 */
#include "game/world/ground/GridRect.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/foundation/geometry/Box3DInt.h"
#include "game/foundation/utils/RandomUtils.h"

namespace {

// Subtracts in long long, since the distance between two ints may not fit an int. It is negative
// when high lies below low.
int SpanBetween(int low, int high) {
    return static_cast<int>(Clamp<long long>(static_cast<long long>(high) - low, INT_MIN, INT_MAX));
}

GridRect FromEdges(int xMin, int yMin, int xMax, int yMax) {
    return {xMin, yMin, SpanBetween(xMin, xMax), SpanBetween(yMin, yMax)};
}

}  // namespace

// With an even size the centre is the upper of the two middle cells: width 4 around 10 covers 8 to
// 11, width 5 covers 8 to 12.
void GridRect::SetCenter(GridPosition center) {
    x = center.x - width / 2;
    y = center.y - height / 2;
}

void GridRect::CropWithin(const GridRect& limits) {
    *this = FromEdges(std::max(x, limits.x), std::max(y, limits.y), std::min(XMax(), limits.XMax()),
                      std::min(YMax(), limits.YMax()));
}

// An empty rectangle still counts with its corner, so joining to a default one pulls in (0, 0).
void GridRect::Encapsulate(const GridRect& other) {
    *this = FromEdges(std::min(x, other.x), std::min(y, other.y), std::max(XMax(), other.XMax()),
                      std::max(YMax(), other.YMax()));
}

GridRect GridRect::Grown(int cells) const {
    return FromEdges(SaturatingSum(x, -cells), SaturatingSum(y, -cells), SaturatingSum(XMax(), cells),
                     SaturatingSum(YMax(), cells));
}

GridPosition GridRect::GetRandomGridPositionInBounds() const {
    return {x + Utils::RandomUtils::RangeInt(0, width), y + Utils::RandomUtils::RangeInt(0, height)};
}

std::vector<GridPosition> GridRect::GetGridPositions() const {
    std::vector<GridPosition> cells;
    for (int column = x; column < XMax(); ++column) {
        for (int row = y; row < YMax(); ++row) {
            cells.push_back({column, row});
        }
    }
    return cells;
}

// The bottom and top rows include the corners, so the two sides run only over this rectangle's own
// rows and no cell comes twice. A single cell gives 3 + 1 + 3 + 1 = 8.
std::vector<GridPosition> GridRect::GetSurroundingGridPositions() const {
    const GridRect outer = Grown(1);
    std::vector<GridPosition> ring;
    for (int column = outer.x; column < outer.XMax(); ++column) {
        ring.push_back({column, outer.y});
    }
    for (int row = y; row < YMax(); ++row) {
        ring.push_back({XMax(), row});
    }
    for (int column = outer.XMax(); column > outer.x; --column) {
        ring.push_back({column - 1, YMax()});
    }
    for (int row = YMax(); row > y; --row) {
        ring.push_back({outer.x, row - 1});
    }
    return ring;
}

// The last cell inside is XMax() - 1, hence the + 1: with x = 0 and width 4, cell 3 is at 0 and
// cell 4 at 1.
int GridRect::DistanceFromGridPosition(GridPosition cell) const {
    return std::max(x - cell.x, 0) + std::max(cell.x - XMax() + 1, 0) + std::max(y - cell.y, 0) +
           std::max(cell.y - YMax() + 1, 0);
}

bool GridRect::Contains(const GridRect& other) const {
    return other.x >= x && other.XMax() <= XMax() && other.y >= y && other.YMax() <= YMax();
}

bool GridRect::IsAdjacentTo(const GridRect& other) const {
    const bool sharesColumns = x < other.XMax() && other.x < XMax();
    const bool sharesRows = y < other.YMax() && other.y < YMax();
    return (sharesColumns && (y == other.YMax() || YMax() == other.y)) ||
           (sharesRows && (x == other.XMax() || XMax() == other.x));
}

Box3DInt GridRect::ToBox3DInt() const {
    return {x, 0, y, width, 0, height};
}

std::string GridRect::ToString() const {
    return fmt::format("x={}, y={}, width={}, height={}", x, y, width, height);
}
