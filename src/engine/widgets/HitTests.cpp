/*
 * Finds the interface object that a press at a screen point reaches and, the other way round, a
 * point at which a press reaches a given object. Both ways end in TakesPress() on the entries of
 * the current draw order, so a point from TapPoint() is one where HitTest() hits the object's
 * target or, for a scroll view's window, something in it. Points are in pixels, while clips and
 * colliders are in world units; each entry's root converts between them.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace {

using Entry = DrawOrder::Entry;

/// Far in front of every menu.
constexpr float kRayStart = -10000;

Ray RayAt(const InterfaceRoot& root, Vec2 pixels) {
    return {root.ScreenToWorld(pixels) + Vec3(0, 0, kRayStart), Axis::kForward};
}

bool TakesPress(const Entry& entry, Vec2 pixels) {
    // A scroll view counts by its clipped window and needs no collider; its bar counts only with a
    // collider of its own.
    const bool isTarget = entry.collider || (entry.scrollView && !entry.isScrollBar && entry.clip);
    // The panel's alpha decides here, not the entry's own: a fully faded widget in a visible panel
    // still takes presses.
    if (!isTarget || entry.panelAlpha <= 0 || !entry.root->HandlesInput()) {
        return false;
    }
    const Ray ray = RayAt(*entry.root, pixels);
    // The ray runs straight along the forward axis, so its origin has the x and y of the pressed
    // point at any depth.
    if (entry.clip && !entry.clip->Contains(ray.origin)) {
        return false;
    }
    return entry.scrollView || entry.collider->Cast(ray);
}

SceneObject* FrontmostAt(const DrawOrder& order, Vec2 pixels) {
    const std::vector<Entry>& entries = order.Entries();
    // Entries run from back to front, so the search goes backwards and stops at the first that
    // takes the press.
    const auto hit =
        std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) { return TakesPress(entry, pixels); });
    return hit != entries.rend() ? hit->object : nullptr;
}

bool ActsOnPresses(const SceneObject& object) {
    return object.Get<BoxCollider>() &&
           (object.Receives("OnClick") || object.Receives("OnPress") || object.Receives("OnDrag"));
}

/// What a press on the object is meant for: itself, the control it is part of, or the first one in it.
const SceneObject* TargetFor(const SceneObject& object) {
    if (object.Get<BoxCollider>()) {
        return &object;
    }
    // A parent with a collider but no handler for presses is passed over: an icon in a plain
    // backing inside a button leads to the button.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (ActsOnPresses(*above)) {
            return above;
        }
    }
    const BoxCollider* inside = object.GetInChildren<BoxCollider>();
    return inside ? inside->Object() : nullptr;
}

Rect ShownPixels(const Entry& entry, Rect world) {
    // Without a clip the first intersection changes nothing. With one, x from 0 to 100 under a
    // clip from 40 to 200 leaves 40 to 100; the result is then cut to the screen, so a thing
    // wholly outside either should give an empty rectangle.
    world = world.Intersection(entry.clip.value_or(world)).Intersection(InterfaceRoot::ScreenRect());
    return Rect::FromMinMax(entry.root->WorldToScreen(Vec3(world.Min(), 0)),
                            entry.root->WorldToScreen(Vec3(world.Max(), 0)));
}

Rect ColliderPixels(const Entry& entry) {
    // These bounds can be larger than the collider itself, for instance when it is rotated, so a
    // point inside them still has to pass the hit test.
    const Bounds bounds = entry.collider->WorldBounds();
    return ShownPixels(entry, Rect::FromMinMax(bounds.min, bounds.max));
}

/// Tries the middle first, then ever closer to the edges.
template <class Reaches>
std::optional<Vec2> PointWhere(const DrawOrder& order, const Rect& pixels, const Reaches& reaches) {
    constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    if (pixels.IsEmpty()) {
        return std::nullopt;
    }
    // At most 25 points are tried, five across at each height. In a rectangle from x = 100 to 300
    // they are 200, 150, 250, 108 and 292. A target that shows only between these points gives no
    // result.
    for (const float up : kShares) {
        for (const float across : kShares) {
            const Vec2 point = pixels.Min() + pixels.Size() * Vec2(across, up);
            if (reaches(FrontmostAt(order, point))) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> PointReaching(const DrawOrder& order, const SceneObject* target, const Rect& pixels) {
    if (!target) {
        return std::nullopt;
    }
    // The hit must be the target itself; a child in front of it that takes the press makes the
    // point fail.
    return PointWhere(order, pixels, [target](const SceneObject* hit) { return hit == target; });
}

bool LiesIn(const SceneObject* object, const SceneObject& outer) {
    // An object lies in itself, and a null object, as from a press that hits nothing, lies in
    // nothing.
    while (object && object != &outer) {
        object = object->Parent();
    }
    return object != nullptr;
}

/// A scroll view is pressed anywhere in its window, on its content too, which scrolls it as well; but the content runs
/// on beyond the window, and what the view starts with may have scrolled away.
std::optional<Vec2> PointInWindow(const DrawOrder& order, const SceneObject& view) {
    for (const Entry& entry : order.Entries()) {
        if (entry.object == &view && entry.scrollView && !entry.isScrollBar && entry.clip) {
            return PointWhere(order, ShownPixels(entry, *entry.clip),
                              [&view](const SceneObject* hit) { return LiesIn(hit, view); });
        }
    }
    return std::nullopt;
}

/// What Survey and Texts report. Whether a press reaches a thing costs far more than the rest together.
std::vector<Pointers::Sighting> Look(bool withTapTargets) {
    // The shared pointer is held to the end, as the entries are read by reference throughout.
    const std::shared_ptr<const DrawOrder> walk = DrawOrder::Current();
    const DrawOrder& order = *walk;
    std::vector<Pointers::Sighting> sightings;
    const auto report = [&](const Entry& entry, std::string text, const Rect& pixels) {
        if (pixels.IsEmpty()) {
            return;
        }
        const SceneObject* target = withTapTargets ? TargetFor(*entry.object) : nullptr;
        // The cheap checks come first, because PointReaching() may search the whole order for each
        // point it tries.
        const bool isTappable = target && ActsOnPresses(*target) && PointReaching(order, target, pixels);
        sightings.push_back({entry.object, std::move(text), pixels, isTappable});
    };
    for (const Entry& entry : order.Entries()) {
        // An entry with both a collider and a label can be reported twice, first with an empty
        // text and then with its own.
        if (withTapTargets && entry.collider && entry.panelAlpha > 0 && ActsOnPresses(*entry.object)) {
            report(entry, "", ColliderPixels(entry));
        }
        if (const Label* label = As<Label>(entry.widget); label && entry.alpha > 0 && !label->Text().empty()) {
            const Rect world = TransformRect(entry.object->WorldMatrix(), label->PrintedRect());
            report(entry, label->VisibleText(), ShownPixels(entry, world));
        }
    }
    return sightings;
}

}  // namespace

namespace Pointers {

SceneObject* HitTest(Vec2 pixels) {
    return FrontmostAt(*DrawOrder::Current(), pixels);
}

std::vector<SceneObject*> HitTestAll(Vec2 pixels) {
    const std::shared_ptr<const DrawOrder> order = DrawOrder::Current();
    std::vector<SceneObject*> hits;
    for (const Entry& entry : order->Entries()) {
        if (TakesPress(entry, pixels)) {
            // Inserting at the front turns the order round, so the first element is the object
            // that HitTest() returns.
            hits.insert(hits.begin(), entry.object);
        }
    }
    return hits;
}

bool IsOver(const SceneObject& object) {
    BoxCollider* collider = object.Get<BoxCollider>();
    if (!collider) {
        return false;
    }
    if (const InterfaceRoot* root = InterfaceRoot::Of(object)) {
        // Only the object's own collider is asked: clips, faded panels and things in front of it
        // play no part, unlike in HitTest().
        return collider->Cast(RayAt(*root, Current().position)).has_value();
    }
    const Camera* camera = Camera::Main();
    return camera && collider->Cast(camera->RayThroughScreen(Current().position));
}

std::optional<Vec2> TapPoint(const SceneObject& object) {
    const std::shared_ptr<const DrawOrder> walk = DrawOrder::Current();
    const DrawOrder& order = *walk;
    // With a collider of its own, a scroll view is treated like any other object below.
    if (object.Get<ScrollView>() && !object.Get<BoxCollider>()) {
        return PointInWindow(order, object);
    }
    const SceneObject* target = TargetFor(object);
    for (const Entry& entry : order.Entries()) {
        if (entry.object == target && entry.collider) {
            return PointReaching(order, target, ColliderPixels(entry));
        }
    }
    return std::nullopt;
}

std::vector<Sighting> Survey() {
    return Look(true);
}

std::vector<Sighting> Texts() {
    return Look(false);
}

}  // namespace Pointers
