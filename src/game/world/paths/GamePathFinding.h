#pragma once

#include "game/world/paths/PathFinding.h"

/// Finds paths by the world's rules: around buildings, through doors, and never across a corner.
class GamePathFinding : public PathFinding {
public:
    /// Made on first use, over the grid's bounds. It outlives the scene.
    static GamePathFinding& Instance();

    using PathFinding::FindPath;
    using PathFinding::PathFinding;

    /// An excluded cell can end a path, but no path leads on from it.
    std::optional<GridPath> FindPath(GridPosition from, GridPosition toMin, GridPosition toMax,
                                     const std::vector<GridPosition>& excludeGridPositions, bool findClosestPath,
                                     int maxIterations = DEFAULT_MAX_ITERATIONS);
    std::optional<GridPath> FindPath(GridPosition from, GridPosition toMin, GridPosition toMax,
                                     const GridRect& excludedArea, bool findClosestPath,
                                     int maxIterations = DEFAULT_MAX_ITERATIONS);

    bool IsPassable(GridPosition from, GridPosition to) const override;
};
