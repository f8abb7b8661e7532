/*
 * Works out what a panel gives the things drawn under it: the area they are clipped to, their
 * shared alpha and the render queue they start at. Clip and alpha are computed afresh on each call
 * by walking the parents. Queues, panel order and draw call counts belong to DrawOrder, which
 * writes them into the panel's private fields. Changes that affect them mark that order as stale
 * with Invalidate, and the getters call DrawOrder::Current before they read the results.
 */
#include "engine/widgets/Panel.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Widget.h"

namespace {

// Clamps a move of zero between the two moves that would line up the near edges and the far edges.
// With a view of 0 to 100, bounds of 90 to 120 give -90 and -20, so they move by -20 to 70 to 100.
// Larger bounds of 10 to 150 give -10 and -50, so they move by -10 and cover the view.
float ConstrainAxis(float min, float max, float viewMin, float viewMax) {
    const float toMin = viewMin - min;
    const float toMax = viewMax - max;
    return Clamp(0.0f, std::min(toMin, toMax), std::max(toMin, toMax));
}

}  // namespace

std::vector<Panel*> Panel::All() {
    return DrawOrder::Current()->Panels();
}

void Panel::DeclareFields(Fields& fields) {
    fields.Add("depth", depth);
    fields.Add("lift", lift);
    fields.Add("alpha", alpha);
    fields.Add("clips", clips);
    fields.Add("escapesClip", escapesClip);
    fields.Add("clipRegion", clipRegion);
    fields.Add("clipOffset", clipOffset);
    fields.Add("renderQueue", fixedQueue);
}

void Panel::SetDepth(int value) {
    depth = value;
    DrawOrder::Invalidate();
}

int Panel::StartingRenderQueue() const {
    // Such a panel must not report the queue field, which may still hold the number from an
    // earlier walk.
    if (!IsActiveAndEnabled() || !Root()) {
        return fixedQueue.value_or(kFirstRenderQueue);
    }
    // The walk assigns the queues.
    DrawOrder::Current();
    return queue;
}

void Panel::SetStartingRenderQueue(int value) {
    fixedQueue = value;
    DrawOrder::Invalidate();
}

void Panel::UseAutomaticRenderQueue() {
    fixedQueue.reset();
    DrawOrder::Invalidate();
}

int Panel::DrawCallCount() const {
    DrawOrder::Current();
    return IsActiveAndEnabled() ? drawCalls : 0;
}

Vec4 Panel::ClipRegion() const {
    // Both sides must be positive; a region with only a width counts as having no size.
    if (clipRegion.z > 0 && clipRegion.w > 0) {
        return clipRegion;
    }
    const Widget* around = Object()->GetInParents<Widget>();
    const Rect rect = around ? around->PaddedRect() : InterfaceRoot::ScreenRect();
    return Vec4(rect.Center(), rect.Size());
}

void Panel::SetClipRegion(Vec4 region) {
    clipRegion = region;
    // Without this the region would have no effect, as the view rectangles and MeshClip look at it
    // only in a panel that clips.
    clips = true;
    DrawOrder::Invalidate();
}

void Panel::SetAlpha(float value) {
    // Nothing faded out takes a press.
    if ((value > 0) != (alpha > 0)) {
        // Only crossing zero needs a new order: 1 to 0.5 does not, 0.5 to 0 does. The test needs
        // the old alpha, so it comes before the assignment.
        DrawOrder::Invalidate();
    }
    alpha = Clamp01(value);
}

Rect Panel::LocalViewRect() const {
    if (!clips) {
        return TransformRect(glm::inverse(Object()->WorldMatrix()), InterfaceRoot::ScreenRect());
    }
    const Vec4 region = ClipRegion();
    const Vec2 middle = Vec2(region) + clipOffset;
    // The region is stored by its centre: (0, 0, 200, 100) with an offset of (0, -30) spans -100
    // to 100 across and -80 to 20 up.
    return {middle.x - region.z / 2, middle.y - region.w / 2, region.z, region.w};
}

Rect Panel::WorldViewRect() const {
    return clips ? TransformRect(Object()->WorldMatrix(), LocalViewRect()) : InterfaceRoot::ScreenRect();
}

bool Panel::IsVisible(Vec3 worldPoint) const {
    const Rect view = WorldViewRect();
    // Clamping leaves a point unchanged just when it is inside, edges included. Depth is ignored.
    return glm::clamp(Vec2(worldPoint), view.Min(), view.Max()) == Vec2(worldPoint);
}

bool Panel::IsVisible(const Rect& worldRect) const {
    return WorldViewRect().Overlaps(worldRect);
}

Vec2 Panel::ConstrainOffset(Vec2 min, Vec2 max) const {
    const Rect view = LocalViewRect();
    return {ConstrainAxis(min.x, max.x, view.x, view.Max().x), ConstrainAxis(min.y, max.y, view.y, view.Max().y)};
}

InterfaceRoot* Panel::Root() const {
    return InterfaceRoot::Of(*Object());
}

std::optional<Rect> Panel::MeshClip() const {
    std::optional<Rect> clip;
    for (const Panel* panel : Object()->GetAllInParents<Panel>()) {
        if (panel->clips) {
            clip = clip ? clip->Intersection(panel->WorldViewRect()) : panel->WorldViewRect();
        }
        // Tested after the panel's own clip has been counted, so a panel that escapes still clips
        // what is under it.
        if (panel->escapesClip) {
            break;
        }
    }
    return clip;
}

// Alphas multiply, so 0.5 inside 0.5 gives 0.25. Unlike the clip, the walk does not stop at a
// panel that escapes, which therefore still fades with the panels around it.
float Panel::MeshAlpha() const {
    float product = 1;
    for (const Panel* panel : Object()->GetAllInParents<Panel>()) {
        product *= panel->alpha;
    }
    return product;
}

void Panel::OnEnabled() {
    DrawOrder::Invalidate();
}

void Panel::OnDisabled() {
    DrawOrder::Invalidate();
}
