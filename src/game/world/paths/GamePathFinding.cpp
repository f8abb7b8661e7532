/*
 * Decides which steps actors may take in the world, and turns exclusions into node tests for the
 * A* search. Both FindPath overloads wrap their exclusions in a predicate and hand over to the
 * base search. That search fills a node's links through the virtual IsPassable, which consults
 * walkability, buildings, walls and rooms. The answers stay in the nodes, so a changed map shows
 * only after Invalidate or InvalidateBounds.
 */
#include "game/world/paths/GamePathFinding.h"

#include <memory>
#include <unordered_set>

#include "engine/base/PerRun.h"
#include "game/world/buildings/IBuilding.h"
#include "game/world/ground/GameGrid.h"

namespace {

struct WorldPathFinding {
    std::unique_ptr<GamePathFinding> instance;
};

// The building being left and the one being entered must both agree; a null one has no say.
bool LetsThrough(const IBuilding* left, const IBuilding* entered, GridPosition from, GridPosition to) {
    return (!left || IBuildingExtension::IsPassableFromSelf(*left, from.x, from.y, to.x, to.y)) &&
           (!entered || IBuildingExtension::IsPassableToSelf(*entered, from.x, from.y, to.x, to.y));
}

// A step from (2, 3) to (3, 4) squeezes between (2, 4) and (3, 3), so both must be free, and all
// four cells must share a room. Rooms are compared by pointer, so two nulls match.
bool IsDiagonalClear(const GroundMap& map, GridPosition from, GridPosition to) {
    const IRoom* room = map.GetRoom(from);
    const auto isCornerClear = [&](GridPosition corner) {
        return map.IsGridPositionWalkableAndUnoccupied(corner) && map.GetRoom(corner) == room;
    };
    return map.GetRoom(to) == room && isCornerClear({from.x, to.y}) && isCornerClear({to.x, from.y});
}

}  // namespace

GamePathFinding& GamePathFinding::Instance() {
    std::unique_ptr<GamePathFinding>& instance = PerRun<WorldPathFinding>().instance;
    // The grid's bounds are read only here; the instance keeps its own copy.
    if (!instance) {
        instance = std::make_unique<GamePathFinding>(GameGrid::GetBounds());
    }
    return *instance;
}

std::optional<GridPath> GamePathFinding::FindPath(GridPosition from, GridPosition toMin, GridPosition toMax,
                                                  const std::vector<GridPosition>& excludeGridPositions,
                                                  bool findClosestPath, int maxIterations) {
    const std::unordered_set<GridPosition> excluded(excludeGridPositions.begin(), excludeGridPositions.end());
    // Passing a NodeTest selects the base overload rather than this one again. Capturing by
    // reference is enough, since the search ends before the call returns.
    const NodeTest isAllowed = [&](const PathFindingNode& node) { return !excluded.contains({node.x, node.y}); };
    return FindPath(from, toMin, toMax, isAllowed, findClosestPath, maxIterations);
}

std::optional<GridPath> GamePathFinding::FindPath(GridPosition from, GridPosition toMin, GridPosition toMax,
                                                  const GridRect& excludedArea, bool findClosestPath,
                                                  int maxIterations) {
    const NodeTest isAllowed = [&](const PathFindingNode& node) {
        return !excludedArea.IsGridPositionInside({node.x, node.y});
    };
    return FindPath(from, toMin, toMax, isAllowed, findClosestPath, maxIterations);
}

bool GamePathFinding::IsPassable(GridPosition from, GridPosition to) const {
    const GroundMap& map = GameGrid::Map();
    // Only the destination has to be walkable, so an actor standing on an unwalkable cell can
    // still step off it.
    if (!PathFinding::IsPassable(from, to) || !map.IsGridPositionWalkable(to)) {
        return false;
    }
    const IBuilding* left = map.GetBuildingAtGridPosition(from);
    const IBuilding* entered = map.GetBuildingAtGridPosition(to);
    if (!LetsThrough(left, entered, from, to)) {
        return false;
    }
    const std::optional<BuildingFacing> facing = BuildingFacingUtils::GetFacing(from.x, from.y, to.x, to.y);
    if (!facing) {
        return IsDiagonalClear(map, from, to);
    }
    // The wall between the two cells is looked up from both sides, since a building may be found
    // from either one.
    const IBuilding* nearSide = map.GetBuildingInWall(from, *facing);
    const IBuilding* farSide = map.GetBuildingInWall(to, BuildingFacingUtils::GetOpposite(*facing));
    if (!LetsThrough(nearSide, farSide, from, to)) {
        return false;
    }
    // Where a building stands, its rules have decided about the wall too.
    return left || entered || nearSide || farSide || map.GetRoom(from) == map.GetRoom(to);
}
