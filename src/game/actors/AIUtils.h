#pragma once

#include <optional>
#include <vector>

#include "engine/base/Handles.h"
#include "game/world/paths/PathFinding.h"

class Building;
class InteractiveEntryPoint;
class IRoom;

/// Where an actor can stand. A free cell is one that is walkable and unoccupied.
namespace AIUtils {

/// In straight steps.
int CalculateSimpleDistance(GridPosition from, GridPosition to);
int CalculateSimpleDistance(int x1, int y1, int x2, int y2);

/// The cell itself when no free one is near enough.
GridPosition FindClosestWalkableGridPosition(GridPosition cell, int maxSearchDistance);

/// A free cell of `room`, or else of the cell's own room; outdoors, one that is in no room. Of several that are equally
/// near it takes the nearest to `fromPosition`, or else any.
std::optional<GridPosition> FindClosestWalkableGridPositionInSameRoom(GridPosition cell, int maxSearchDistance,
                                                                      bool isDoorBuildingTileAllowed,
                                                                      std::optional<GridPosition> fromPosition,
                                                                      const IRoom* room, bool isOriginAllowed);

/// To a cell beside the building, and on its side of any wall.
std::optional<GridPath> FindPathToBuildingInSameRoom(GridPosition start, Building& building, bool closestPath);

/// A random one, and a free one if it can.
std::optional<GridPosition> GetGridPositionFromEntryPoints(const std::vector<Ref<InteractiveEntryPoint>>& entryPoints);

/// The neighbour across the nearest edge of the cell under the point.
GridPosition FindClosestTileToPoint(Vec3 point);

}  // namespace AIUtils
