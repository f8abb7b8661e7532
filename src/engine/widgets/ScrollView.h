#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/Widget.h"

#include <optional>

class Panel;

NAMED_ENUM(ScrollMovement, Horizontal, Vertical, Both);

/// Scrolls the panel on its object. The object's local position is the scroll position: it moves, and the clip region
/// is kept in place. A drag or the wheel anywhere in the view scrolls it, also on a button; disabled, it stays put.
class ScrollView : public Component {
public:
    static constexpr float kSpringStrength = 8;

    void DeclareFields(Fields& fields) override;

    Panel& GetPanel() const;
    ScrollMovement Movement() const { return movement; }
    bool CanMoveHorizontally() const { return movement != ScrollMovement::Vertical; }
    bool CanMoveVertically() const { return movement != ScrollMovement::Horizontal; }
    /// Whether it can move that way and the content is larger than the view.
    bool OverflowsHorizontally() const;
    bool OverflowsVertically() const;
    /// Around the widgets and grid cells in it, in local space. It is measured on every call.
    Rect ContentBounds() const;
    /// The point of the content that a reset lays on the same point of the view. By default the top or the left.
    void SetContentPivot(Pivot value) { contentPivot = value; }
    /// That point, from (0, 0) at the bottom left to (1, 1) at the top right: where the content starts.
    Vec2 ContentFraction() const;

    Vec2 ScrollPosition() const;
    /// Goes back to the start, where it also begins. Until it is moved it stays there, whatever happens to the content.
    void ResetPosition();
    /// These two stop any motion and do not keep to the bounds.
    void SetScrollPosition(Vec2 position);
    void MoveBy(Vec2 offset);
    void SpringTo(Vec2 position, float strength = kSpringStrength);
    /// Brings content that was scrolled too far back, by a spring or at once.
    void KeepWithinBounds(bool atOnce = false);
    /// The scroll position that has a child's origin in the middle of the view.
    Vec2 PositionCentering(const SceneObject& child) const;
    /// Scrolls just far enough to show all of a child.
    void Reveal(const SceneObject& child, bool atOnce = false);
    /// The same for a rectangle in the world.
    void RevealArea(const Rect& world, bool atOnce = false);

    bool IsDragging() const { return dragging; }
    /// Nobody has moved it from where a reset put it, so it keeps there as its content changes.
    bool IsAtStart() const { return isAtStart; }
    bool IsMoving() const;
    /// How much further the present glide will carry it.
    Vec2 RemainingGlide() const;

    /// The gesture as the pointers report it, in interface units.
    void Grab();
    void DragBy(Vec2 worldDelta);
    void Release();
    void Wheel(float steps);

    /// Draws the thin bar that tells how much more there is.
    void PaintBar(WidgetPainter& painter) const;

    Event<> DragStartedEvent;
    Event<> DragFinishedEvent;
    /// After a glide or a spring, or a drag that left neither.
    Event<> StoppedMovingEvent;

protected:
    void OnStarted() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    void Shift(Vec2 offset);
    void Halt();
    void Settle();
    void Glide(float seconds);
    void Spring(float seconds);
    Vec2 Axes() const;
    Vec2 Overshoot(Vec2 afterMove = {}) const;

    ScrollMovement movement = ScrollMovement::Vertical;
    std::optional<Pivot> contentPivot;
    /// Off for a carousel, whose first and last pages may come to the middle.
    bool keepsWithinBounds = true;
    bool showsBar = true;

    bool isAtStart = true;
    bool dragging = false;
    Vec2 draggedThisFrame;
    Vec2 velocity;
    std::optional<Vec2> springTarget;
    float springStrength = kSpringStrength;

    friend class CenterOnChild;
    friend class DrawOrder;
};

/// Makes the scroll view that it is in a carousel: after every drag, the nearest child of this object is sprung to the
/// middle. It belongs on the grid.
class CenterOnChild : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// Springs the child to the middle, or puts it there in this frame.
    void CenterOn(SceneObject& child, bool atOnce = false);
    /// Centres the child that is nearest to the middle.
    void Recenter();
    SceneObject* CenteredObject() const { return centered; }
    void SetSpringStrength(float value) { springStrength = value; }

    /// When it starts for a child, and when it has arrived.
    Event<SceneObject*> CenteringEvent;
    Event<> FinishedEvent;

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    ScrollView* View() const;
    void OnViewStopped();

    float springStrength = ScrollView::kSpringStrength;
    Ref<SceneObject> centered;
    bool centering = false;
};
