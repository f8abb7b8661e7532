#include "engine/widgets/Widget.h"

#include "engine/base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/InterfaceRoles.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/KeepsWindowsClear.h"
#include "engine/widgets/Panel.h"

#include <algorithm>
#include <cmath>

namespace {

struct AnchorRule {
    Pivot point;
    bool fillsWidth = false;
    bool fillsHeight = false;
};

AnchorRule RuleOf(WidgetAnchor anchor) {
    switch (anchor) {
        case WidgetAnchor::Fill:
            return {Pivot::Center, true, true};
        case WidgetAnchor::FillTop:
            return {Pivot::Top, true, false};
        case WidgetAnchor::FillBottom:
            return {Pivot::Bottom, true, false};
        case WidgetAnchor::FillWidth:
            return {Pivot::Center, true, false};
        case WidgetAnchor::FillLeft:
            return {Pivot::Left, false, true};
        case WidgetAnchor::FillRight:
            return {Pivot::Right, false, true};
        case WidgetAnchor::FillHeight:
            return {Pivot::Center, false, true};
        default:
            // The nine plain anchors are declared in the order of the pivots.
            return {static_cast<Pivot>(static_cast<int>(anchor) - static_cast<int>(WidgetAnchor::TopLeft))};
    }
}

void IncludeWidgets(const SceneObject& object, const Widget* widget, const Mat4& toSpace, bool includeInactive,
                    std::optional<Rect>& bounds) {
    const auto include = [&](const Rect& rect) { bounds = bounds ? bounds->Union(rect) : rect; };
    if (widget && widget->IsEnabled()) {
        include(TransformRect(toSpace, widget->LocalRect()));
    }
    for (const SceneObject* child : object.ChildList()) {
        if (!child->IsActiveSelf() && !includeInactive) {
            continue;
        }
        const OwnWidgetAndPanel own = OwnWidgetAndPanelOf(*child);
        if (own.panel && own.panel->EscapesClip()) {
            continue;
        }
        const Mat4 fromChild =
            toSpace * ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        if (own.panel && own.panel->Clips()) {
            include(TransformRect(fromChild, own.panel->LocalViewRect()));
        } else {
            IncludeWidgets(*child, own.widget, fromChild, includeInactive, bounds);
        }
    }
}

/// Inside one subtree it goes by local transforms, which still works while a menu is scaled to nothing.
Mat4 MatrixBetween(const SceneObject& object, const SceneObject* space) {
    if (!space) {
        return object.WorldMatrix();
    }
    if (!object.IsInside(space)) {
        return glm::inverse(space->WorldMatrix()) * object.WorldMatrix();
    }
    Mat4 matrix(1);
    for (const SceneObject* step = &object; step != space; step = step->Parent()) {
        matrix = ComposeMatrix(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * matrix;
    }
    return matrix;
}

}  // namespace

Vec2 PivotFraction(Pivot pivot) {
    constexpr int kPerRow = 3;
    const int column = static_cast<int>(pivot) % kPerRow;
    const int row = static_cast<int>(pivot) / kPerRow;
    return Vec2(column, 2 - row) / 2.0f;
}

Rect Insets::Shrink(const Rect& rect) const {
    return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
}

bool ParseField(std::string_view text, Insets& value) {
    if (Vec2 both; SplitWords(text, " ,").size() <= 2 && ParseField(text, both)) {
        value = {both.x, both.y, both.x, both.y};
        return true;
    }
    Vec4 sides;
    if (!ParseField(text, sides)) {
        return false;
    }
    value = {sides[0], sides[1], sides[2], sides[3]};
    return true;
}

void Widget::DeclareFields(Fields& fields) {
    fields.Add("size", size);
    fields.Add("color", color);
    fields.Add("depth", depth);
    fields.Add("pivot", pivot);
    fields.Add("greyed", greyed);
    fields.Add("anchor", anchor);
    fields.Add("margin", margin);
    fields.Add("padding", padding);
    fields.Add("anchorToScreen", anchorToScreen);
    fields.Add("ignorePadding", ignorePadding);
    fields.Add("tappable", tappable);
    fields.Add("fitCollider", fitCollider);
    fields.Add("shrinksToScreen", shrinksToScreen);
    fields.Add("anchorShift", anchorShift);
}

Vec2 Widget::Size() const {
    return FitToContent(size);
}

void Widget::SetSize(Vec2 value) {
    size = glm::max(value, Vec2(0));
    Resized();
}

void Widget::SetPivot(Pivot value) {
    pivot = value;
    Resized();
}

void Widget::SetAnchor(WidgetAnchor value, Insets withMargin) {
    anchor = value;
    margin = withMargin;
    Resized();
}

Rect Widget::LocalRect() const {
    const Vec2 actual = Size();
    const Vec2 min = -actual * PivotFraction(pivot);
    return {min.x, min.y, actual.x, actual.y};
}

std::array<Vec3, 4> Widget::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    return {Object()->ToWorld({min.x, min.y, 0}), Object()->ToWorld({min.x, max.y, 0}),
            Object()->ToWorld({max.x, max.y, 0}), Object()->ToWorld({max.x, min.y, 0})};
}

Rect Widget::WorldRect() const {
    return TransformRect(Object()->WorldMatrix(), LocalRect());
}

Panel* Widget::FindPanel() const {
    return Object()->GetInParents<Panel>();
}

void Widget::SetColor(Color value) {
    // A text faded out is no longer seen.
    if ((value.a > 0) != (color.a > 0)) {
        DrawOrder::Invalidate();
    }
    color = value;
}

void Widget::SetDepth(int value) {
    if (value != depth) {
        DrawOrder::Invalidate();
    }
    depth = value;
}

void Widget::Arrange() {
    Arrange(nullptr);
}

void Widget::Arrange(const Surroundings* known) {
    if (anchor != WidgetAnchor::None) {
        FollowAnchor(known);
    }
    if (shrinksToScreen) {
        ShrinkToScreen();
    }
    if (!fitCollider || Object()->ComponentList().size() < 2) {
        return;
    }
    if (BoxCollider* collider = known ? known->collider : Object()->Get<BoxCollider>()) {
        const Rect rect = LocalRect();
        collider->SetCenter(Vec3(rect.Center(), 0));
        collider->SetSize(Vec3(rect.Size(), 0));
    }
}

void Widget::OnCreated() {
    if (tappable) {
        Object()->GetOrAdd<BoxCollider>();
    }
    Arrange();
}

void Widget::OnEnabled() {
    Arrange();
}

void Widget::OnParentChanged() {
    Arrange();
}

void Widget::Resized() {
    Arrange();
    ArrangeBelow(*Object());
}

void Widget::ArrangeBelow(const SceneObject& object) {
    for (const SceneObject* child : object.ChildList()) {
        Widget* widget = child->Get<Widget>();
        if (!widget) {
            ArrangeBelow(*child);
        } else if (widget->anchor != WidgetAnchor::None) {
            widget->Resized();
        }
    }
}

Rect Widget::AnchorRoom(const Surroundings* known) const {
    const auto screen = [this] {
        return anchor == WidgetAnchor::Fill ? InterfaceRoot::ScreenRect() : InterfaceRoot::SafeRect();
    };
    const SceneObject* parent = Object()->Parent();
    if (!parent) {
        return screen();
    }
    if (anchorToScreen) {
        return TransformRect(glm::inverse(parent->WorldMatrix()), screen());
    }
    // The objects in between are taken to be at rest, so that moving one of them moves what it holds.
    const Widget* around = known ? known->around : parent->GetInParents<Widget>();
    if (!around) {
        return screen();
    }
    return ignorePadding ? around->LocalRect() : around->PaddedRect();
}

void Widget::FollowAnchor(const Surroundings* known) {
    const Rect room = margin.Shrink(AnchorRoom(known));
    if (!std::isfinite(room.x + room.y + room.width + room.height)) {
        return;
    }
    const AnchorRule rule = RuleOf(anchor);
    size.x = rule.fillsWidth ? std::max(room.width, 0.0f) : size.x;
    size.y = rule.fillsHeight ? std::max(room.height, 0.0f) : size.y;

    const Vec2 point = PivotFraction(rule.point);
    const Vec2 shift = room.Min() + room.Size() * point + (PivotFraction(pivot) - point) * Size();
    if (shift != anchorShift) {
        Object()->SetLocalPosition(Object()->LocalPosition() + Vec3(shift - anchorShift, 0));
        anchorShift = shift;
    }
}

namespace {

// A window's cross reaches past its top right corner: it is kept whole, and clear of the screen's edges.
constexpr Vec2 kRoomForCloseButton{72, 40};

/// Where a window may stand: the safe part of the screen, below what keeps windows clear of the top.
Rect WindowRoom() {
    const Rect safe = InterfaceRoot::SafeRect();
    const float top = std::min(safe.Max().y, InterfaceRoot::ScreenRect().Max().y - KeepsWindowsClear::BandAtTop());
    return Rect::FromMinMax(safe.Min(), {safe.Max().x, std::max(top, safe.y)});
}

}  // namespace

float Widget::RestingScale() const {
    if (!shrinksToScreen) {
        return 1;
    }
    const Vec2 room = WindowRoom().Size() / (Size() + kRoomForCloseButton);
    return std::min({1.0f, room.x, room.y});
}

void Widget::ShrinkToScreen() {
    const float fit = RestingScale();
    // Only an upper limit, so that a tween can still pop the object up from nothing.
    const float scale = Object()->LocalScale().x;
    if ((fit < 1 && scale > fit) || (fit != screenFit && scale == screenFit)) {
        Object()->SetLocalScale(Vec3(fit));
    }
    screenFit = fit;
    MoveBelowTheRoomsTop(fit);
}

float Widget::TopOfRoom(float scale) const {
    const float top = WindowRoom().Max().y;
    // Only a window with its cross shown, the child `Close` of every window of the kit, keeps it off the tools.
    const SceneObject* cross = Object()->FindChild("Close");
    if (!cross || !cross->IsActiveSelf()) {
        return top;
    }
    // The cross stands on the top right corner.
    const float right = Object()->Position().x + Size().x * (1 - PivotFraction(pivot).x) * scale;
    const float halfCross = kRoomForCloseButton.x / 2 * scale;
    const float crossTop =
        InterfaceRoot::ScreenRect().Max().y - KeepsWindowsClear::CrossBandAtTop(right - halfCross, right + halfCross);
    // As low as the cross needs, where the whole window still fits on the screen above its bottom. A window too tall
    // for that stays where it was: moved only part of the way, it would keep its cross on the tools and lay its foot
    // on the buttons at the bottom of the screen instead.
    const float lowest = InterfaceRoot::SafeRect().y + (Size().y + kRoomForCloseButton.y / 2) * scale;
    return crossTop < lowest ? top : std::min(top, crossTop);
}

void Widget::MoveBelowTheRoomsTop(float fit) {
    const SceneObject* parent = Object()->Parent();
    const float parentScale = parent ? parent->WorldScale().y : 1;
    if (parentScale <= 0) {
        return;
    }
    // Where its top would reach at rest, had it not been moved.
    const float centre = Object()->Position().y - clearShift * parentScale;
    const float above = Size().y * (1 - PivotFraction(pivot).y) + kRoomForCloseButton.y / 2;
    const float reach = centre + above * fit * parentScale;
    const float shift = std::min(0.0f, TopOfRoom(fit * parentScale) - reach) / parentScale;
    if (shift != clearShift) {
        Object()->SetLocalPosition(Object()->LocalPosition() + Vec3(0, shift - clearShift, 0));
        clearShift = shift;
    }
}

std::optional<Rect> WidgetBounds(const SceneObject& object, const SceneObject* relativeTo, bool includeInactive) {
    std::optional<Rect> bounds;
    IncludeWidgets(object, OwnWidgetAndPanelOf(object).widget, MatrixBetween(object, relativeTo), includeInactive,
                   bounds);
    return bounds;
}

Rect TransformRect(const Mat4& matrix, const Rect& rect) {
    // Axis by axis, in the very steps of the matrix's product with the middle, (x, y, 0, 1), and of the sum of the
    // edges' lengths along it: the same numbers to the last bit, without a matrix or a vector on the stack.
    const float centerX = rect.x + rect.width / 2;
    const float centerY = rect.y + rect.height / 2;
    const Vec4& across = matrix[0];
    const Vec4& up = matrix[1];
    const Vec4& deep = matrix[2];
    const Vec4& shift = matrix[3];
    const float middleX = (across.x * centerX + up.x * centerY) + (deep.x * 0.0f + shift.x);
    const float middleY = (across.y * centerX + up.y * centerY) + (deep.y * 0.0f + shift.y);
    const float halfX = (glm::abs(across.x) * rect.width + glm::abs(up.x) * rect.height) / 2.0f;
    const float halfY = (glm::abs(across.y) * rect.width + glm::abs(up.y) * rect.height) / 2.0f;
    return Rect::FromMinMax(Vec2(middleX - halfX, middleY - halfY), Vec2(middleX + halfX, middleY + halfY));
}
