#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// A stretch of a line on the ground. `point1` is the end with the lower x or, at the same x, the lower y.
struct LineSegment {
    enum class Orientation { Vertical, Horizontal, Other };

    LineSegment(Vec2 p, Vec2 q);

    /// Grows over a segment of the same orientation with which it shares an end.
    bool TryCombineLineSegment(const LineSegment& other);

    Vec2 point1;
    Vec2 point2;
    Orientation orientation;
};

struct LineSegmentCombiner {
    /// The first segment that can takes it in. Those in the list are never joined with each other.
    void CombineLineSegment(const LineSegment& segment);

    std::vector<LineSegment> lineSegments;
};

/// Draws the edge of the player's land for as long as it lives.
class EditingBoundaryLines : public Component {
public:
    static std::vector<LineSegment> GetBounaryLineSegments();
    void RefreshBoundaryLines();

    void OnStarted() override { RefreshBoundaryLines(); }
    void OnDestroyed() override { RemoveBoundaryLines(); }

private:
    void DrawLine(const LineSegment& segment);
    void RemoveBoundaryLines();

    Ref<SceneObject> boundaryLinesParent;
};
