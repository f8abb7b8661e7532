/*
 * Gathers quads into one array, with runs that say which stretch is drawn in which style, and
 * keeps the per-run list of drawers.
 */
#include "engine/render/Canvas.h"

#include "engine/base/PerRun.h"

namespace {

struct Drawers {
    std::vector<CanvasDrawer*> list;
};

}  // namespace

void Canvas::Add(const CanvasStyle& style, std::span<const CanvasQuad> newQuads) {
    if (newQuads.empty() || (style.clip && style.clip->IsEmpty())) {
        return;
    }
    // Must come before the insertion, while the size is still the index of the first new quad: 3
    // quads added to 5 give a run from 5 of length 3.
    runs.push_back({style, quads.size(), newQuads.size()});
    quads.insert(quads.end(), newQuads.begin(), newQuads.end());
}

void AddCanvasDrawer(CanvasDrawer& drawer) {
    PerRun<Drawers>().list.push_back(&drawer);
}

void RemoveCanvasDrawer(CanvasDrawer& drawer) {
    std::erase(PerRun<Drawers>().list, &drawer);
}

const std::vector<CanvasDrawer*>& CanvasDrawers() {
    return PerRun<Drawers>().list;
}
