#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// A view of the links that the world's path finder keeps, for whoever lays out a scene: for every cell inside both the
/// path finder's bounds and its own range, a line from the cell's centre halfway toward each cell that can be entered
/// from it. The staging tool draws it while its object is switched on; a running game never asks for it.
class PathfindingGrid : public Component {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
    };

    void DeclareFields(Fields& fields) override;

    /// Works out the links of the cells in range that the path finder has not linked yet.
    std::vector<Line> Lines() const;

    int gridStartX = -10;
    int gridStartY = -10;
    /// Exclusive.
    int gridEndX = 50;
    int gridEndY = 50;
    float height = 0.1f;
};
