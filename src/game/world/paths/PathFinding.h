#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/world/ground/GridRect.h"

/// From the start to the last cell, both included.
using GridPath = std::vector<GridPosition>;

/// One cell of the search grid.
struct PathFindingNode {
    void ResetPathfinding();

    int x = 0;
    int y = 0;

    /// Which neighbours can be entered from here, a bit for each step. They are worked out when first needed, and kept.
    std::uint8_t links = 0;
    bool hasLinks = false;

    // These hold only during a search.
    bool isOpenNode = false;
    bool isClosedNode = false;
    float gScore = 0;
    float fScore = 0;
    float heuristic = 0;
    PathFindingNode* fromNode = nullptr;
};

/// An A* search over the cells of a rectangle, with straight and diagonal steps. One search runs at a time.
class PathFinding {
public:
    static constexpr int DEFAULT_MAX_ITERATIONS = 5000;
    static constexpr float kStraightDistance = 1;
    static constexpr float kDiagonalDistance = 1.4142135f;

    /// A node that fails it can end a path, but no path leads on from it.
    using NodeTest = std::function<bool(const PathFindingNode&)>;

    explicit PathFinding(const GridRect& bounds);
    PathFinding(const PathFinding&) = delete;
    PathFinding& operator=(const PathFinding&) = delete;
    virtual ~PathFinding() = default;

    const GridRect& GetBounds() const { return bounds; }

    std::optional<GridPath> FindPath(GridPosition from, GridPosition to);
    /// To any cell from `toMin` to `toMax`, both included. When none is reached within `maxIterations` expansions,
    /// `findClosestPath` gives the path to the nearest cell that was seen.
    std::optional<GridPath> FindPath(GridPosition from, GridPosition toMin, GridPosition toMax,
                                     const NodeTest& nodeValidationPredicate, bool findClosestPath,
                                     int maxIterations = DEFAULT_MAX_ITERATIONS);

    /// Whoever changes what can be walked on calls one of these. The second also covers the column and the row just
    /// past the area's high ends.
    void Invalidate();
    void InvalidateBounds(const GridRect& area);

    /// There is one more column and one more row of nodes than of cells. Null outside them.
    PathFindingNode* GetNode(GridPosition cell);
    /// In the order in which a search tries them.
    std::vector<PathFindingNode*> GetLinkedNodesFromNode(GridPosition cell);
    virtual bool IsPassable(GridPosition from, GridPosition to) const;

    static float CalculateDistance(GridPosition from, GridPosition to);
    static float CalculateHeuristic(GridPosition from, GridPosition toMin, GridPosition toMax);

private:
    struct Search;

    void TryRefreshNode(PathFindingNode& node);
    void LinkConnectingNodes(PathFindingNode& node, bool onlyPassable);
    /// The node that a step leads to, which must lie inside.
    PathFindingNode& Neighbour(PathFindingNode& node, int step) { return (&node)[stepOffsets[step]]; }
    void Expand(PathFindingNode& node, Search& search);

    GridRect bounds;
    /// Column by column.
    std::vector<PathFindingNode> nodes;
    /// From a node to its neighbour in each step's direction, in the nodes.
    std::array<std::ptrdiff_t, 8> stepOffsets{};
};
