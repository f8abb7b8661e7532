/*
 * Runs an A* search over a fixed array of nodes that holds both the cached links between cells and
 * the scores of the current search. FindPath takes nodes from the front of the open list and
 * expands them until one lies in the target area, the list runs out or the budget is spent.
 * Expanding a node works out its links if they are missing, then scores its neighbours. Search
 * resets every touched node when it is destroyed, while the links stay until they are invalidated.
 * Because the scores live in the shared nodes, searches must not overlap.
 */
#include "game/world/paths/PathFinding.h"

#include <algorithm>
#include <bit>

namespace {

/// The steps to the eight neighbours, in the order in which a search tries them: column by column, each from its lowest
/// row.
constexpr std::array<GridPosition, 8> kSteps = {{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

/// The steps that a node's links take, in their order, lowest bit first.
int FirstStep(unsigned links) {
    // The mask must not be zero, as the count would then be no valid step. For binary 10010 this
    // gives step 1; the callers clear that bit with `links &= links - 1` and get step 4 next.
    return std::countr_zero(links);
}

GridPosition CellOf(const PathFindingNode& node) {
    return {node.x, node.y};
}

// Follows fromNode back to the start, whose own is null, so the cells come out last first and are
// reversed.
GridPath ConstructFinalPath(const PathFindingNode& end) {
    GridPath path;
    for (const PathFindingNode* node = &end; node; node = node->fromNode) {
        path.push_back(CellOf(*node));
    }
    std::ranges::reverse(path);
    return path;
}

// Distance to a range, zero inside it: for 5 to 8, a value of 2 gives 3 and a value of 10 gives 2.
float Gap(int value, int min, int max) {
    const auto at = static_cast<float>(value);
    if (value < min) {
        return static_cast<float>(min) - at;
    }
    return value > max ? at - static_cast<float>(max) : 0;
}

}  // namespace

// Leaves links and hasLinks alone, so that later searches can reuse them.
void PathFindingNode::ResetPathfinding() {
    isOpenNode = false;
    isClosedNode = false;
    gScore = 0;
    fScore = 0;
    heuristic = 0;
    fromNode = nullptr;
}

/// One search. It leaves the nodes as it found them, however it ends.
struct PathFinding::Search {
    ~Search() {
        for (PathFindingNode* node : touched) {
            node->ResetPathfinding();
        }
    }

    bool HasOpenNodes() const { return firstOpen < open.size(); }
    bool IsTarget(const PathFindingNode& node) const {
        return node.x >= toMin.x && node.x <= toMax.x && node.y >= toMin.y && node.y <= toMax.y;
    }

    /// An open node that is improved keeps its place, so the list is only roughly sorted and has to be scanned. The
    /// paths that actors take depend on this order.
    void InsertNodeIntoOpenSet(PathFindingNode& node) {
        // A new node goes behind those with an equal score: 5 put into 3, 5, 7 lands just before
        // the 7. Expanded nodes at the front are skipped.
        const auto place =
            std::find_if(open.begin() + static_cast<std::ptrdiff_t>(firstOpen), open.end(),
                         [score = node.fScore](PathFindingNode* other) { return other->fScore > score; });
        open.insert(place, &node);
        node.isOpenNode = true;
        touched.push_back(&node);
    }

    GridPosition toMin;
    GridPosition toMax;
    const NodeTest& predicate;
    /// What lies before `firstOpen` has been expanded.
    std::vector<PathFindingNode*> open{};
    std::size_t firstOpen = 0;
    std::vector<PathFindingNode*> touched{};
};

PathFinding::PathFinding(const GridRect& bounds) : bounds(bounds) {
    // GetNode and stepOffsets compute positions in this array, so the cells must come column by
    // column, each from its lowest row. The array never grows afterwards, which keeps pointers to
    // nodes valid.
    const std::vector<GridPosition> cells = GridRect(bounds.Position(), bounds.Size() + 1).GetGridPositions();
    nodes.reserve(cells.size());
    for (const GridPosition cell : cells) {
        nodes.push_back({.x = cell.x, .y = cell.y});
    }
    for (std::size_t step = 0; step < kSteps.size(); ++step) {
        // A column holds height + 1 nodes. With a height of 4, the step {1, -1} moves 5 - 1 = 4
        // places on.
        stepOffsets[step] = static_cast<std::ptrdiff_t>(kSteps[step].x) * (bounds.height + 1) + kSteps[step].y;
    }
}

PathFindingNode* PathFinding::GetNode(GridPosition cell) {
    if (cell.x < bounds.x || cell.x > bounds.XMax() || cell.y < bounds.y || cell.y > bounds.YMax()) {
        return nullptr;
    }
    return &nodes[static_cast<std::size_t>(cell.x - bounds.x) * (bounds.height + 1) + (cell.y - bounds.y)];
}

std::vector<PathFindingNode*> PathFinding::GetLinkedNodesFromNode(GridPosition cell) {
    std::vector<PathFindingNode*> linked;
    PathFindingNode* node = GetNode(cell);
    if (!node) {
        return linked;
    }
    TryRefreshNode(*node);
    for (unsigned links = node->links; links != 0; links &= links - 1) {
        linked.push_back(&Neighbour(*node, FirstStep(links)));
    }
    return linked;
}

void PathFinding::TryRefreshNode(PathFindingNode& node) {
    if (node.hasLinks) {
        return;
    }
    LinkConnectingNodes(node, true);
    if (node.links == 0) {
        // Whoever is boxed in may step off in any direction.
        LinkConnectingNodes(node, false);
    }
    node.hasLinks = true;
}

void PathFinding::LinkConnectingNodes(PathFindingNode& node, bool onlyPassable) {
    node.links = 0;
    for (std::size_t step = 0; step < kSteps.size(); ++step) {
        const GridPosition to = CellOf(node) + kSteps[step];
        // GetNode is asked even when passability is ignored: Neighbour does no bounds check, and a
        // step off the end of a column would land in the next one.
        if (GetNode(to) && (!onlyPassable || IsPassable(CellOf(node), to))) {
            node.links |= static_cast<std::uint8_t>(1 << step);
        }
    }
}

void PathFinding::Invalidate() {
    for (PathFindingNode& node : nodes) {
        node.hasLinks = false;
    }
}

void PathFinding::InvalidateBounds(const GridRect& area) {
    // Clamping to the grid keeps GetNode from returning null; an area wholly outside resets
    // nothing.
    for (int x = std::max(area.x, bounds.x); x <= std::min(area.XMax(), bounds.XMax()); ++x) {
        for (int y = std::max(area.y, bounds.y); y <= std::min(area.YMax(), bounds.YMax()); ++y) {
            GetNode({x, y})->hasLinks = false;
        }
    }
}

bool PathFinding::IsPassable(GridPosition, GridPosition to) const {
    return bounds.Contains(to);
}

// Meant for neighbouring cells: it tells straight from diagonal but does not measure length.
float PathFinding::CalculateDistance(GridPosition from, GridPosition to) {
    return from.x == to.x || from.y == to.y ? kStraightDistance : kDiagonalDistance;
}

// The cost with nothing in the way: as many diagonal steps as the smaller gap allows, then
// straight ones. Gaps of 3 and 5 give 3 * 1.414 + 2, about 6.24.
float PathFinding::CalculateHeuristic(GridPosition from, GridPosition toMin, GridPosition toMax) {
    const float dx = Gap(from.x, toMin.x, toMax.x);
    const float dy = Gap(from.y, toMin.y, toMax.y);
    const float diagonalSteps = std::min(dx, dy);
    return kDiagonalDistance * diagonalSteps + kStraightDistance * (std::max(dx, dy) - diagonalSteps);
}

std::optional<GridPath> PathFinding::FindPath(GridPosition from, GridPosition to) {
    return FindPath(from, to, to, NodeTest(), false);
}

std::optional<GridPath> PathFinding::FindPath(GridPosition from, GridPosition toMin, GridPosition toMax,
                                              const NodeTest& nodeValidationPredicate, bool findClosestPath,
                                              int maxIterations) {
    PathFindingNode* start = GetNode(from);
    if (!start) {
        return std::nullopt;
    }
    Search search{toMin, toMax, nodeValidationPredicate};
    start->heuristic = CalculateHeuristic(from, toMin, toMax);
    // The score has to be set before the insertion, which sorts by it.
    start->fScore = start->heuristic;
    search.InsertNodeIntoOpenSet(*start);

    for (int budget = maxIterations; budget > 0 && search.HasOpenNodes(); --budget) {
        PathFindingNode& node = *search.open[search.firstOpen++];
        // Tested before expansion and without the predicate, so a start inside the target area
        // gives a path of one cell.
        if (search.IsTarget(node)) {
            return ConstructFinalPath(node);
        }
        Expand(node, search);
    }
    if (!findClosestPath) {
        return std::nullopt;
    }
    // Picks the least estimated distance left, not the least cost so far; ties go to the node
    // touched first. The start is always in the list, so it is never empty. The path is built
    // before Search's destructor clears the fromNode chain.
    return ConstructFinalPath(**std::ranges::min_element(search.touched, {}, &PathFindingNode::heuristic));
}

void PathFinding::Expand(PathFindingNode& node, Search& search) {
    node.isOpenNode = false;
    node.isClosedNode = true;
    TryRefreshNode(node);
    const bool admitsNeighbours = !search.predicate || search.predicate(node);

    for (unsigned links = node.links; links != 0; links &= links - 1) {
        PathFindingNode* next = &Neighbour(node, FirstStep(links));
        if (next->isClosedNode) {
            continue;
        }
        // An open neighbour is rerouted only if this is strictly cheaper. One reached diagonally
        // for 1.41 is not rerouted through two straight steps costing 2.
        const float cost = node.gScore + CalculateDistance(CellOf(node), CellOf(*next));
        if (next->isOpenNode ? cost >= next->gScore : !admitsNeighbours) {
            continue;
        }
        // The estimate depends only on the cell and the target, so it is worked out once, when the
        // node is first reached.
        if (!next->isOpenNode) {
            next->heuristic = CalculateHeuristic(CellOf(*next), search.toMin, search.toMax);
        }
        next->fromNode = &node;
        next->gScore = cost;
        next->fScore = cost + next->heuristic;
        if (!next->isOpenNode) {
            search.InsertNodeIntoOpenSet(*next);
        }
    }
}
