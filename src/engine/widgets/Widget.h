#pragma once

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <string_view>

class BoxCollider;
class Panel;
class WidgetPainter;

/// A point of a rectangle.
NAMED_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PivotFraction(Pivot pivot);

/// Where a widget keeps to in the widget around it. The `Fill` forms also stretch it, along that edge or all over.
NAMED_ENUM(WidgetAnchor, None, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill,
           FillTop, FillBottom, FillLeft, FillRight, FillWidth, FillHeight);

/// Room at the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Rect Shrink(const Rect& rect) const;
};

/// "all", "sides top-and-bottom" or "left top right bottom".
bool ParseField(std::string_view text, Insets& value);

/// A rectangle of the interface, and the base of all that is drawn in one. An object has at most one.
///
/// Widgets are drawn by panel, then by depth (which adds to that of the widget above), then in hierarchy order. A box
/// collider on the same object is kept at the widget's size. An anchored widget is moved only by as much as its anchor
/// moves, so its authored position is an offset from there, and tweens and code may move it freely.
class Widget : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Vec2 Size() const;
    void SetSize(Vec2 value);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }

    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// Also fades the widgets under this one.
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    /// Draws this widget and those under it without their colours, as for something locked.
    bool IsGreyed() const { return greyed; }
    void SetGreyed(bool value) { greyed = value; }

    int Depth() const { return depth; }
    void SetDepth(int value);
    Pivot GetPivot() const { return pivot; }
    void SetPivot(Pivot value);
    WidgetAnchor GetAnchor() const { return anchor; }
    void SetAnchor(WidgetAnchor value, Insets withMargin = {});

    Rect LocalRect() const;
    /// The rectangle that anchored children keep to.
    Rect PaddedRect() const { return padding.Shrink(LocalRect()); }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    Rect WorldRect() const;
    /// The nearest panel on this object or above it.
    Panel* FindPanel() const;

    /// Follows the anchor and fits the collider now; this also happens by itself.
    void Arrange();
    /// The scale that the object is drawn at when it is not tweened: below 1 while it shrinks to a screen too small
    /// for it, else 1. A tween that pops it up ends there.
    float RestingScale() const;
    virtual void Paint(WidgetPainter&) {}

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnParentChanged() override;

    /// The size as it was set, which `Size` may differ from.
    Vec2 GivenSize() const { return size; }
    /// For a widget that takes its size from what it shows.
    virtual Vec2 FitToContent(Vec2 given) const { return given; }
    /// Brings this widget and those anchored to it up to date with a new size.
    void Resized();

private:
    friend class DrawOrder;

    /// What arranging asks of the objects around the widget, which the walk of the interface knows already.
    struct Surroundings {
        /// The nearest widget on the object's parent or above, enabled or not.
        const Widget* around = nullptr;
        /// The first collider on the object, enabled or not.
        BoxCollider* collider = nullptr;
    };

    /// Arranges without looking for them, or looks when there are none.
    void Arrange(const Surroundings* known);
    Rect AnchorRoom(const Surroundings* known) const;
    void FollowAnchor(const Surroundings* known);
    void ShrinkToScreen();
    /// Down, as far as its top would reach past the room that windows have.
    void MoveBelowTheRoomsTop(float fit);
    /// The highest that a window's top may stand at that world scale: below what keeps windows clear of the top and, as
    /// far as the screen leaves it room, with its cross below what keeps crosses clear.
    float TopOfRoom(float scale) const;
    static void ArrangeBelow(const SceneObject& object);

    Vec2 size{100, 100};
    Color color;
    int depth = 0;
    Pivot pivot = Pivot::Center;
    bool greyed = false;
    WidgetAnchor anchor = WidgetAnchor::None;
    Insets margin;
    Insets padding;
    bool anchorToScreen = false;
    bool ignorePadding = false;
    /// Gives it a box collider, so that it takes taps, or keeps them from what is behind.
    bool tappable = false;
    bool fitCollider = true;
    /// Scales the object down while the screen is too narrow or too low for it.
    bool shrinksToScreen = false;
    Vec2 anchorShift;
    float screenFit = 1;
    /// How far it has been moved down to keep clear of the top, in its parent's units.
    float clearShift = 0;
};

/// The rectangle around the enabled widgets on and under an object, in the local space of `relativeTo`, or in the
/// world when that is null. A clipping panel further down counts as its clip region. None without widgets.
std::optional<Rect> WidgetBounds(const SceneObject& object, const SceneObject* relativeTo = nullptr,
                                 bool includeInactive = false);

/// The upright rectangle around a transformed one.
Rect TransformRect(const Mat4& matrix, const Rect& rect);
