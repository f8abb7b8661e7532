/*
 * Scrolls by moving the object itself and shifting its panel's clip region the opposite way, so
 * that the view stands still while its content passes. Drags, glides, springs and resets all end
 * in Shift. A drag builds up a speed, OnLateFrame carries on with one kind of motion a frame, and
 * Settle or Spring reports the stop. The carousel listens to those events: the end of a drag picks
 * the nearest child and springs to it, and a stop elsewhere picks again.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Frame.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpriteArt.h"
#include "engine/widgets/WidgetPainter.h"

#include <algorithm>
#include <cmath>

namespace {

/// The share of a drag that counts once the content has been pulled past its end.
constexpr float kOverdragShare = 0.35f;
/// How much of the newest frame's speed goes into the speed of a fling.
constexpr float kSpeedSmoothing = 0.4f;
/// The rates a second at which a glide dies down, within the bounds and past them.
constexpr float kFriction = 4;
constexpr float kEdgeFriction = 35;
// In units a second: a glide or a released drag slower than this counts as stopped.
constexpr float kSlowestGlide = 25;
constexpr float kCloseEnough = 0.5f;
constexpr float kWheelDistance = 100;
constexpr float kWheelStrength = 16;

constexpr float kBarWidth = 6;
constexpr float kBarInset = 10;
constexpr float kShortestBar = 36;
constexpr const char* kBarSprite = "scroll_bar";

/// A layout speaks for its entries, whose cells may be empty or stick out.
void IncludeContent(const SceneObject& object, const Mat4& toView, std::optional<Rect>& bounds) {
    const auto include = [&](const Rect& local) {
        const Rect rect = TransformRect(toView, local);
        bounds = bounds ? bounds->Union(rect) : rect;
    };
    // An enabled layout ends the walk here even when it has no extent; a disabled one is passed
    // over and its children are measured.
    if (const ChildLayout* layout = object.Get<ChildLayout>(); layout && layout->IsEnabled()) {
        if (const std::optional<Rect> extent = layout->Extent()) {
            include(*extent);
        }
        return;
    }
    if (const Widget* widget = object.Get<Widget>(); widget && widget->IsEnabled()) {
        include(widget->LocalRect());
    }
    for (const SceneObject* child : object.ChildList()) {
        // A scroll view further down has its own content, which must not stretch this one's.
        if (child->IsActiveSelf() && !child->Get<ScrollView>()) {
            const Mat4 local = ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
            IncludeContent(*child, toView * local, bounds);
        }
    }
}

/// The start and the length of a bar along one axis of the view.
Vec2 BarSpan(float viewMin, float viewLength, float contentMin, float contentLength) {
    // With a view of 400 and content of 1000, the track is 380 and the bar 380 * 400 / 1000 = 152
    // long; scrolled 300 of the 600 that stick out, it starts 10 + (380 - 152) * 0.5 = 124 into
    // the view.
    const float track = viewLength - 2 * kBarInset;
    const float length = std::min(track, std::max(kShortestBar, track * viewLength / contentLength));
    // Clamped, since an overdrag takes the view past the content's ends. PaintBar asks only for
    // content longer than the view, which keeps the divisor above zero.
    const float progress = Clamp01((viewMin - contentMin) / (contentLength - viewLength));
    return {viewMin + kBarInset + (track - length) * progress, length};
}

}  // namespace

void ScrollView::DeclareFields(Fields& fields) {
    fields.Add("movement", movement);
    fields.Add("contentPivot", contentPivot);
    fields.Add("keepsWithinBounds", keepsWithinBounds);
    fields.Add("showsBar", showsBar);
    fields.Operation("ResetPosition", &ScrollView::ResetPosition);
}

Panel& ScrollView::GetPanel() const {
    return *Object()->GetOrAdd<Panel>();
}

bool ScrollView::OverflowsHorizontally() const {
    return CanMoveHorizontally() && ContentBounds().width > GetPanel().LocalViewRect().width + kCloseEnough;
}

bool ScrollView::OverflowsVertically() const {
    return CanMoveVertically() && ContentBounds().height > GetPanel().LocalViewRect().height + kCloseEnough;
}

Rect ScrollView::ContentBounds() const {
    std::optional<Rect> bounds;
    IncludeContent(*Object(), Mat4(1), bounds);
    return bounds.value_or(Rect());
}

Vec2 ScrollView::ScrollPosition() const {
    return Object()->LocalPosition();
}

void ScrollView::ResetPosition() {
    Halt();
    const Rect view = GetPanel().LocalViewRect();
    const Rect content = ContentBounds();
    // Lays a point of the content on the same point of the view. With a view from 0 to 400,
    // content from 0 to 1000 and the fraction 1 for the top, the offset is 0 + (400 - 1000) * 1 =
    // -600, which brings the content's top down to 400.
    const Vec2 offset = view.Min() - content.Min() + (view.Size() - content.Size()) * ContentFraction();
    constexpr float kRoundingError = 0.01f;
    // While at the start this runs every late frame, so a mere rounding error must not move the
    // object again.
    if (glm::length(offset) > kRoundingError) {
        Shift(offset);
    }
    // Has to come last, as Shift clears it.
    isAtStart = true;
}

void ScrollView::SetScrollPosition(Vec2 position) {
    MoveBy(position - ScrollPosition());
}

void ScrollView::MoveBy(Vec2 offset) {
    Halt();
    Shift(offset);
}

void ScrollView::SpringTo(Vec2 position, float strength) {
    if (isAtStart) {
        ResetPosition();
    }
    Halt();
    // Sideways, it stays where the reset put it.
    springTarget = ScrollPosition() + (position - ScrollPosition()) * Axes();
    springStrength = strength;
    isAtStart = false;
}

void ScrollView::KeepWithinBounds(bool atOnce) {
    // Nobody has moved it: its start is within the bounds, and it keeps there as its content changes.
    if (isAtStart) {
        ResetPosition();
        return;
    }
    const Vec2 overshoot = Overshoot();
    if (glm::length(overshoot) >= kCloseEnough) {
        atOnce ? MoveBy(overshoot) : SpringTo(ScrollPosition() + overshoot);
    }
}

Vec2 ScrollView::PositionCentering(const SceneObject& child) const {
    const Vec2 inView = Object()->ToLocal(child.Position());
    return ScrollPosition() + (GetPanel().LocalViewRect().Center() - inView) * Axes();
}

void ScrollView::Reveal(const SceneObject& child, bool atOnce) {
    // The offset below is relative, so the view has to be in its place before it is measured.
    if (isAtStart) {
        ResetPosition();
    }
    const Vec2 origin = Object()->ToLocal(child.Position());
    const Rect rect = WidgetBounds(child, Object()).value_or(Rect::FromMinMax(origin, origin));
    const Vec2 offset = GetPanel().ConstrainOffset(rect.Min(), rect.Max()) * Axes();
    atOnce ? MoveBy(offset) : SpringTo(ScrollPosition() + offset);
}

void ScrollView::RevealArea(const Rect& world, bool atOnce) {
    if (isAtStart) {
        ResetPosition();
    }
    const Rect rect = TransformRect(glm::inverse(Object()->WorldMatrix()), world);
    const Vec2 offset = GetPanel().ConstrainOffset(rect.Min(), rect.Max()) * Axes();
    atOnce ? MoveBy(offset) : SpringTo(ScrollPosition() + offset);
}

bool ScrollView::IsMoving() const {
    return dragging || springTarget || velocity != Vec2();
}

Vec2 ScrollView::RemainingGlide() const {
    // Speed dies as exp(-kFriction * t), which adds up to speed / kFriction: 800 units a second
    // carry 200 further. The stronger friction past the edge is not counted.
    return velocity / kFriction;
}

void ScrollView::Grab() {
    if (!dragging) {
        Halt();
        dragging = true;
        isAtStart = false;
        DragStartedEvent.Fire();
    }
}

void ScrollView::DragBy(Vec2 worldDelta) {
    if (!dragging) {
        return;
    }
    const Vec2 movable = keepsWithinBounds ? Vec2(OverflowsHorizontally(), OverflowsVertically()) : Axes();
    const Vec3 origin = Object()->Position();
    Vec2 offset = Vec2(Object()->ToLocal(origin + Vec3(worldDelta, 0))) * movable;
    // A value that is not finite would stay in the position for good, as later moves are added to
    // it.
    if (!std::isfinite(offset.x + offset.y)) {
        return;
    }
    // Only the part of this move that goes past the end is cut. With 40 units left, a drag of 100
    // overshoots by 60, of which 65% is taken back: 100 - 39 = 61, that is 40 and 35% of 60.
    const Vec2 addedOvershoot = Overshoot(offset) - Overshoot();
    offset += addedOvershoot * (1 - kOverdragShare);
    Shift(offset);
    draggedThisFrame += offset;
}

void ScrollView::Release() {
    // Cleared before the event, so that listeners find the drag over and a second release does
    // nothing.
    if (std::exchange(dragging, false)) {
        DragFinishedEvent.Fire();
        // A listener may have started a spring, which Settle would cancel; a fast release is left
        // to Glide.
        if (!springTarget && glm::length(velocity) < kSlowestGlide) {
            Settle();
        }
    }
}

void ScrollView::Wheel(float steps) {
    const bool isVertical = keepsWithinBounds ? OverflowsVertically() : CanMoveVertically();
    if (dragging || (keepsWithinBounds && !isVertical && !OverflowsHorizontally())) {
        return;
    }
    // A carousel turns a page, since a shorter way would only be sprung back.
    const Vec2 view = GetPanel().LocalViewRect().Size();
    const Vec2 distance = keepsWithinBounds ? Vec2(kWheelDistance) : view;
    const Vec2 step = (isVertical ? Vec2(0, -steps) : Vec2(steps, 0)) * distance;
    // Counts from the target of a running spring, so that quick steps add up: at 0 and heading for
    // -100, one more step of -100 makes -200.
    const Vec2 offset = springTarget.value_or(ScrollPosition()) + step - ScrollPosition();
    const Rect content = ContentBounds();
    const Vec2 back = GetPanel().ConstrainOffset(content.Min() + offset, content.Max() + offset);
    SpringTo(ScrollPosition() + offset + back, kWheelStrength);
}

void ScrollView::PaintBar(WidgetPainter& painter) const {
    const SpriteArt* art = SpriteArt::Find(kBarSprite);
    if (!art || !keepsWithinBounds) {
        return;
    }
    const Rect view = GetPanel().LocalViewRect();
    const Rect content = ContentBounds();
    if (CanMoveVertically() && content.height > view.height + kBarInset) {
        const Vec2 span = BarSpan(view.y, view.height, content.y, content.height);
        painter.PaintSprite(*art, {view.Max().x - kBarWidth, span.x, kBarWidth, span.y}, Color::White());
    }
    if (CanMoveHorizontally() && content.width > view.width + kBarInset) {
        const Vec2 span = BarSpan(view.x, view.width, content.x, content.width);
        painter.PaintSprite(*art, {span.x, view.y, span.y, kBarWidth}, Color::White());
    }
}

void ScrollView::OnStarted() {
    if (isAtStart) {
        ResetPosition();
    }
}

void ScrollView::OnDisabled() {
    dragging = false;
    Halt();
}

void ScrollView::OnLateFrame() {
    const float seconds = Frame::RealDelta();
    if (dragging) {
        // An average over frames, so that one jerky report does not set the fling: from rest,
        // frames at 500 units a second give 200, then 320. A pointer held still feeds in zeros,
        // and the speed fades.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, Vec2()) / seconds, kSpeedSmoothing);
    } else if (springTarget) {
        Spring(seconds);
    } else if (velocity != Vec2()) {
        Glide(seconds);
    } else if (isAtStart) {
        ResetPosition();
    }
}

void ScrollView::Shift(Vec2 offset) {
    Object()->SetLocalPosition(Object()->LocalPosition() + Vec3(offset, 0));
    // The clip region lies in the object's space and would travel along without the opposite
    // shift.
    GetPanel().SetClipOffset(GetPanel().ClipOffset() - offset);
    isAtStart = false;
}

void ScrollView::Halt() {
    velocity = {};
    draggedThisFrame = {};
    springTarget.reset();
}

void ScrollView::Settle() {
    Halt();
    KeepWithinBounds();
    // A spring back to the bounds is still motion, and Spring fires the event when it ends.
    if (!springTarget) {
        StoppedMovingEvent.Fire();
    }
}

void ScrollView::Glide(float seconds) {
    Shift(velocity * seconds);
    const bool isPastEnd = glm::length(Overshoot()) >= kCloseEnough;
    velocity *= std::exp(-(isPastEnd ? kEdgeFriction : kFriction) * seconds);
    if (glm::length(velocity) < kSlowestGlide) {
        Settle();
    }
}

void ScrollView::Spring(float seconds) {
    const Vec2 remaining = *springTarget - ScrollPosition();
    // The exponential makes the path independent of the frame rate: at strength 8, 0.1 seconds
    // leave 45% of the way, in one frame or in two.
    const float shareLeft = std::exp(-springStrength * seconds);
    if (glm::length(remaining) * shareLeft >= kCloseEnough) {
        Shift(remaining * (1 - shareLeft));
        return;
    }
    // MoveBy also clears the target, so it has to come before the event, whose listeners may set a
    // new one.
    MoveBy(remaining);
    StoppedMovingEvent.Fire();
}

Vec2 ScrollView::Axes() const {
    return Vec2(CanMoveHorizontally(), CanMoveVertically());
}

Vec2 ScrollView::ContentFraction() const {
    const Pivot start = !CanMoveHorizontally() ? Pivot::Top : !CanMoveVertically() ? Pivot::Left : Pivot::TopLeft;
    return PivotFraction(contentPivot.value_or(start));
}

// Gives the move that would bring the content back within the bounds, as though it had already
// been moved by `afterMove`; a carousel has none to make.
Vec2 ScrollView::Overshoot(Vec2 afterMove) const {
    if (!keepsWithinBounds) {
        return {};
    }
    const Rect content = ContentBounds();
    return GetPanel().ConstrainOffset(content.Min() + afterMove, content.Max() + afterMove) * Axes();
}

void CenterOnChild::DeclareFields(Fields& fields) {
    fields.Add("springStrength", springStrength);
}

void CenterOnChild::CenterOn(SceneObject& child, bool atOnce) {
    ScrollView* view = View();
    if (!view) {
        return;
    }
    // The cells have to be up to date before the child's position is read.
    if (ChildLayout* layout = Object()->Get<ChildLayout>()) {
        layout->Reposition();
    }
    centered = &child;
    if (!atOnce) {
        centering = true;
        view->SpringTo(view->PositionCentering(child), springStrength);
        CenteringEvent.Fire(&child);
        return;
    }
    if (view->isAtStart) {
        view->ResetPosition();
    }
    // Sideways, it stays where the reset put it, as a spring leaves it.
    view->MoveBy((view->PositionCentering(child) - view->ScrollPosition()) * view->Axes());
    centering = false;
    CenteringEvent.Fire(&child);
    FinishedEvent.Fire();
}

void CenterOnChild::Recenter() {
    const ScrollView* view = View();
    if (!view) {
        return;
    }
    if (ChildLayout* layout = Object()->Get<ChildLayout>()) {
        layout->Reposition();
    }
    // Measures from where the glide would end, so that a quick flick turns the page though the
    // drag itself was short.
    const Vec2 heading = view->ScrollPosition() + view->RemainingGlide();
    SceneObject* nearest = nullptr;
    float nearestDistance = 0;
    for (SceneObject* child : Object()->ChildList()) {
        const float distance = glm::distance(view->PositionCentering(*child), heading);
        if (child->IsActiveSelf() && (!nearest || distance < nearestDistance)) {
            nearest = child;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        CenterOn(*nearest);
    }
}

void CenterOnChild::OnEnabled() {
    if (ScrollView* view = View()) {
        view->keepsWithinBounds = false;
        view->DragFinishedEvent.Subscribe(this, &CenterOnChild::Recenter);
        view->StoppedMovingEvent.Subscribe(this, &CenterOnChild::OnViewStopped);
    }
}

void CenterOnChild::OnStarted() {
    if (ScrollView* view = View(); view && !centered) {
        // The view may not have started yet, and which child is nearest depends on where it lies.
        view->OnStarted();
        Recenter();
    }
}

void CenterOnChild::OnDisabled() {
    centering = false;
    if (ScrollView* view = View()) {
        view->keepsWithinBounds = true;
        view->DragFinishedEvent.UnsubscribeAll(this);
        view->StoppedMovingEvent.UnsubscribeAll(this);
    }
}

ScrollView* CenterOnChild::View() const {
    return Object()->GetInParents<ScrollView>();
}

void CenterOnChild::OnViewStopped() {
    // The child may have moved while the spring ran, or the stop may belong to another motion;
    // either way the nearest child is looked for again.
    const bool hasArrived =
        centering && centered && glm::distance(View()->PositionCentering(*centered), View()->ScrollPosition()) < 1;
    // Cleared first, since a listener or Recenter may begin the next centering.
    centering = false;
    hasArrived ? FinishedEvent.Fire() : Recenter();
}
