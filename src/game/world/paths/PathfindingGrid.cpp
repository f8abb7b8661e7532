/*
 * Turns the path finder's links into line segments for display. Lines asks the shared
 * GamePathFinding for the links of each cell in range and lifts the segments to the configured
 * height.
 */
#include "game/world/paths/PathfindingGrid.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "game/world/paths/GamePathFinding.h"

void PathfindingGrid::DeclareFields(Fields& fields) {
    fields.Add("gridStartX", gridStartX);
    fields.Add("gridStartY", gridStartY);
    fields.Add("gridEndX", gridEndX);
    fields.Add("gridEndY", gridEndY);
    fields.Add("height", height);
}

std::vector<PathfindingGrid::Line> PathfindingGrid::Lines() const {
    GamePathFinding& pathFinding = GamePathFinding::Instance();
    const GridRect& bounds = pathFinding.GetBounds();
    const auto centre = [this](int x, int y) {
        constexpr float kHalf = 0.5f;
        return Vec3(static_cast<float>(x) + kHalf, height, static_cast<float>(y) + kHalf);
    };
    std::vector<Line> lines;
    // XMax and YMax are exclusive here, so the extra column and row of nodes start no lines.
    for (int x = std::max(gridStartX, bounds.x); x < std::min(gridEndX, bounds.XMax()); ++x) {
        for (int y = std::max(gridStartY, bounds.y); y < std::min(gridEndY, bounds.YMax()); ++y) {
            const Vec3 from = centre(x, y);
            for (const PathFindingNode* linked : pathFinding.GetLinkedNodesFromNode({x, y})) {
                // From (2, 3) to (3, 3) the line runs from x 2.5 to 3.0. Links in both directions
                // thus meet in the middle, and a one-way link shows as half a line.
                lines.push_back({from, (from + centre(linked->x, linked->y)) * 0.5f});
            }
        }
    }
    return lines;
}
