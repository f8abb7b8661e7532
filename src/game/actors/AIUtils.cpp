/*
 * Helps characters to find cells on the game grid: distances, free cells near a place, paths to
 * buildings and entry points. The searches walk outwards in rings of equal step distance and take
 * the first ring that has a fitting cell. GameGrid supplies which cells are free and which room
 * they belong to; nothing is kept between calls.
 */
#include "game/actors/AIUtils.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/foundation/utils/MathUtils.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/world/buildings/Building.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/rooms/IRoom.h"

namespace AIUtils {
namespace {

/// The outline of a cell, and the neighbour across each of its edges.
const std::array<Vec3, 5> QUAD_XZ = {{{1, 0, 1}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}}};
// Entry n belongs to the edge from point n to point n + 1 of QUAD_XZ, so the order of both tables
// must stay the same. Edge 0 runs along z = 1 and leads to the neighbour at {0, 1}.
constexpr std::array<GridPosition, 4> kAcrossEdge = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

/// The free cells at exactly that distance, column by column.
std::vector<GridPosition> FreeCellsOfRing(GridPosition center, int distance) {
    std::vector<GridPosition> cells;
    for (int dx = -distance; dx <= distance; ++dx) {
        // The steps left after dx go up or down, which makes the ring a diamond. Distance 1 gives
        // 4 cells and distance 2 gives 8.
        const int dy = distance - std::abs(dx);
        cells.push_back({center.x + dx, center.y - dy});
        // At the left and right tips dy is 0 and both cells would be the same one; the test keeps
        // it from being listed twice.
        if (dy != 0) {
            cells.push_back({center.x + dx, center.y + dy});
        }
    }
    std::erase_if(cells, [](GridPosition cell) { return !GameGrid::IsGridPositionWalkableAndUnoccupied(cell); });
    return cells;
}

GridPosition ClosestCellOf(const GridRect& area, GridPosition cell) {
    // The upper bounds lie one past the last cell: with XMin 2 and XMax 5, an x of 9 becomes 4.
    return {Clamp(cell.x, area.XMin(), area.XMax() - 1), Clamp(cell.y, area.YMin(), area.YMax() - 1)};
}

}  // namespace

int CalculateSimpleDistance(GridPosition from, GridPosition to) {
    return CalculateSimpleDistance(from.x, from.y, to.x, to.y);
}

int CalculateSimpleDistance(int x1, int y1, int x2, int y2) {
    // Counts straight steps without diagonals: from (1, 2) to (4, 0) is 3 + 2 = 5.
    return std::abs(x2 - x1) + std::abs(y2 - y1);
}

GridPosition FindClosestWalkableGridPosition(GridPosition cell, int maxSearchDistance) {
    // Distance 0 is the cell itself, so a free cell is its own answer. If no ring has a free cell
    // the input comes back, which a caller can't tell from a find.
    for (int distance = 0; distance <= maxSearchDistance; ++distance) {
        const std::vector<GridPosition> cells = FreeCellsOfRing(cell, distance);
        if (!cells.empty()) {
            return cells.front();
        }
    }
    return cell;
}

std::optional<GridPosition> FindClosestWalkableGridPositionInSameRoom(GridPosition cell, int maxSearchDistance,
                                                                      bool isDoorBuildingTileAllowed,
                                                                      std::optional<GridPosition> fromPosition,
                                                                      const IRoom* room, bool isOriginAllowed) {
    const IRoom* ownRoom = GameGrid::GetRoom(cell);
    // Without a given room the cell's own counts, which may be null; the search then accepts only
    // cells that are in no room either.
    const IRoom* wantedRoom = room ? room : ownRoom;
    if (isOriginAllowed && wantedRoom == ownRoom && GameGrid::IsGridPositionWalkableAndUnoccupied(cell)) {
        return cell;
    }
    // A cell outside the wanted room is first moved to the nearest cell of its bounds, so the
    // search distance counts from there.
    const GridPosition center = wantedRoom ? ClosestCellOf(wantedRoom->LayoutBounds(), cell) : cell;
    // Starts at 1, so the centre is no candidate in the loop.
    for (int distance = 1; distance <= maxSearchDistance; ++distance) {
        std::vector<GridPosition> cells = FreeCellsOfRing(center, distance);
        std::erase_if(cells, [&](GridPosition candidate) {
            return GameGrid::GetRoom(candidate) != wantedRoom ||
                   (!isDoorBuildingTileAllowed && GameGrid::HasAnyDoorBuildingAtGridPosition(candidate));
        });
        if (cells.empty()) {
            continue;
        }
        if (!fromPosition) {
            return Utils::RandomUtils::PickRandom(cells);
        }
        // fromPosition chooses only within the nearest ring that has cells; a farther ring is not
        // tried even if it lies closer to fromPosition. On a tie the first cell wins.
        return std::ranges::min(
            cells, {}, [&](GridPosition candidate) { return CalculateSimpleDistance(candidate, *fromPosition); });
    }
    return std::nullopt;
}

std::optional<GridPath> FindPathToBuildingInSameRoom(GridPosition start, Building& building, bool closestPath) {
    const GridRect footprint = building.GetBoundsOnGrid();
    const IRoom* room = GameGrid::GetRoom(building.Position());
    std::vector<GridPosition> excluded = footprint.GetGridPositions();
    // Neighbouring cells in another room are excluded with the footprint, so that the building is
    // not approached from the far side of a wall.
    for (const GridPosition cell : footprint.GetSurroundingGridPositions()) {
        if (GameGrid::GetRoom(cell) != room) {
            excluded.push_back(cell);
        }
    }
    return building.FindPathToBuilding(start.x, start.y, closestPath, excluded);
}

std::optional<GridPosition> GetGridPositionFromEntryPoints(const std::vector<Ref<InteractiveEntryPoint>>& entryPoints) {
    std::vector<GridPosition> all;
    std::vector<GridPosition> walkable;
    for (const InteractiveEntryPoint* entryPoint : entryPoints) {
        if (!entryPoint) {
            continue;
        }
        all.push_back(entryPoint->GetGridPosition());
        if (entryPoint->IsWalkable()) {
            walkable.push_back(all.back());
        }
    }
    if (all.empty()) {
        return std::nullopt;
    }
    // Blocked entry points are used only when none is walkable; no result means there was no entry
    // point at all.
    return Utils::RandomUtils::PickRandom(walkable.empty() ? all : walkable);
}

// The result is the neighbour nearest to the point, not the cell that holds it. A point 0.9 along
// x and 0.5 along z from the corner is 0.1 from the x = 1 edge, so the cell at {1, 0} is returned.
GridPosition FindClosestTileToPoint(Vec3 point) {
    const GridPosition cell = GameGrid::FromWorldPosition(point);
    const Vec3 corner = GameGrid::ToWorldPosition(cell);
    std::array<float, kAcrossEdge.size()> distances{};
    for (std::size_t edge = 0; edge < distances.size(); ++edge) {
        const Vec3 onEdge =
            Utils::MathUtils::GetClosestPointOnLine(corner + QUAD_XZ[edge], corner + QUAD_XZ[edge + 1], point);
        distances[edge] = glm::distance(onEdge, point);
    }
    return cell + kAcrossEdge[std::ranges::min_element(distances) - distances.begin()];
}

}  // namespace AIUtils
