/*
 * Draws the border between unlocked and locked land in the town. Each unlocked cell contributes
 * the sides that face locked cells, and the combiner joins touching sides into longer lines. Every
 * line then becomes one stretched instance of a template under a common parent. Refreshing always
 * discards the old parent first, so two sets are never kept.
 */
#include "game/world/editing/EditingBoundaryLines.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/world/ground/AreaDatabase.h"
#include "game/world/ground/GameGrid.h"

namespace {

constexpr std::string_view kLineTemplate = "UI/TownBoundaryLine";

// Compares x first and y only on a tie, which orders the ends of a vertical line by y and those of
// a horizontal one by x.
bool Precedes(Vec2 p, Vec2 q) {
    return std::tie(p.x, p.y) < std::tie(q.x, q.y);
}

LineSegment::Orientation OrientationOf(Vec2 p, Vec2 q) {
    if (p.x == q.x) {
        return LineSegment::Orientation::Vertical;
    }
    return p.y == q.y ? LineSegment::Orientation::Horizontal : LineSegment::Orientation::Other;
}

/// A line runs along its own z, with its width towards its x.
struct LinePose {
    Vec2 position;
    float angle = 0;
    float length = 0;
};

LinePose PoseOf(const LineSegment& segment, float width) {
    const Vec2 from = segment.point1;
    const Vec2 to = segment.point2;
    // The cell at the first point decides from which end the line runs and which way it turns.
    // With unlocked land there, a segment from (2, 0) to (2, 3) starts at (2, 0) with angle 0 and
    // length 3.
    const bool startsOnLand = GameGrid::IsGridPositionUnlocked(GridPosition::Nearest({from.x, 0, from.y}));
    const float length = glm::distance(from, to);
    switch (segment.orientation) {
        case LineSegment::Orientation::Vertical:
            return startsOnLand ? LinePose{from, 0, length} : LinePose{to + width, 180, length};
        case LineSegment::Orientation::Horizontal:
            return startsOnLand ? LinePose{to + Vec2(width, 0), -90, length}
                                : LinePose{from + Vec2(0, width), 90, length};
        case LineSegment::Orientation::Other:
            break;
    }
    // A slanted segment gets length 0. The sides of cells never produce one.
    return {from};
}

}  // namespace

// The ends are put in order whichever way they are given, which the merging below relies on.
LineSegment::LineSegment(Vec2 p, Vec2 q)
    : point1(std::min(p, q, Precedes)), point2(std::max(p, q, Precedes)), orientation(OrientationOf(p, q)) {}

bool LineSegment::TryCombineLineSegment(const LineSegment& other) {
    const auto isAnEnd = [&](Vec2 point) { return point == point1 || point == point2; };
    // Two axis-parallel segments with the same orientation and a common end lie on one line, so
    // the outermost ends describe both: (0, 0)-(0, 1) and (0, 1)-(0, 2) become (0, 0)-(0, 2).
    if (orientation != other.orientation || !(isAnEnd(other.point1) || isAnEnd(other.point2))) {
        return false;
    }
    point1 = std::min(point1, other.point1, Precedes);
    point2 = std::max(point2, other.point2, Precedes);
    return true;
}

void LineSegmentCombiner::CombineLineSegment(const LineSegment& segment) {
    // The segment goes to the first line that accepts it. Lines already in the list are not merged
    // with each other.
    for (LineSegment& listed : lineSegments) {
        if (listed.TryCombineLineSegment(segment)) {
            return;
        }
    }
    lineSegments.insert(lineSegments.begin(), segment);
}

std::vector<LineSegment> EditingBoundaryLines::GetBounaryLineSegments() {
    const GridRect town =
        AreaDatabase::CalculateGridBoundsForAreas(AreaDatabase::Instance().FindAreaDescriptionsWithTag(AreaTag::Town));
    LineSegmentCombiner combiner;
    for (const GridPosition cell : town.GetGridPositions()) {
        // Only the unlocked side of a border adds it, so no side is listed twice.
        if (!GameGrid::IsGridPositionUnlocked(cell)) {
            continue;
        }
        const Vec2 corner = GameGrid::ToWorldPosition2D(cell);
        const auto addSide = [&](GridPosition towards, Vec2 from, Vec2 to) {
            // The neighbour may lie outside the town's bounds and is tested all the same.
            if (!GameGrid::IsGridPositionUnlocked(cell + towards)) {
                combiner.CombineLineSegment({corner + from, corner + to});
            }
        };
        addSide({-1, 0}, {0, 0}, {0, 1});
        addSide({1, 0}, {1, 0}, {1, 1});
        addSide({0, -1}, {0, 0}, {1, 0});
        addSide({0, 1}, {0, 1}, {1, 1});
    }
    return combiner.lineSegments;
}

void EditingBoundaryLines::RefreshBoundaryLines() {
    RemoveBoundaryLines();
    boundaryLinesParent = SceneObject::Create("BoundaryLines");
    for (const LineSegment& segment : GetBounaryLineSegments()) {
        DrawLine(segment);
    }
}

void EditingBoundaryLines::DrawLine(const LineSegment& segment) {
    SceneObject* line = Instantiate(kLineTemplate, boundaryLinesParent);
    // Read before the scale is overwritten below, since the template's x scale carries the width.
    const float width = line->LocalScale().x;
    const LinePose pose = PoseOf(segment, width);
    line->SetPosition({pose.position.x, line->Position().y, pose.position.y});
    line->SetLocalEuler({0, pose.angle, 0});
    line->SetLocalScale({width, 1, pose.length});
    Material* material = line->GetInChildren<Renderer>()->OwnMaterial();
    // The tiling grows with the length, so the pattern repeats instead of stretching: a tiling of
    // 2 on a line of length 3 becomes 6.
    material->SetTextureTiling(Material::kMainTexture, {1, pose.length * material->TextureTiling().y});
}

void EditingBoundaryLines::RemoveBoundaryLines() {
    Destroy(boundaryLinesParent);
    // Cleared so that a second call does not reach the parent already destroyed.
    boundaryLinesParent = nullptr;
}
