#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class BoxCollider;
class Camera;
class InterfaceRoot;
class Widget;
/// What a widget puts on the screen, if anything: a picture or a text.
enum class PaintKind : std::uint8_t;

/// Keeps an object of the interface over one of the world. Well outside the screen its widgets are switched off.
///
/// One over the town keeps clear of the rest of the interface: it stays whole inside the screen, sliding along an edge
/// that it would cross, and is switched off while it would stand on or under a button of the HUD or an open menu. It
/// steps aside, as little as it can, from a speech, from words painted in the town that must be read whole
/// (`WordsKeptClearByBadges`) and from the badges placed before it in the frame, so that each one can be read and
/// tapped; where there is no room beside them it stays where it is, or, under a speech or such words, hides.
class UIFollow : public Component {
public:
    /// An anchor name that no object has, so that the target itself is followed.
    static constexpr const char* NO_ANCHOR = "NO_ANCHOR";

    SceneObject* Target() const { return target; }
    void SetTarget(SceneObject* value);
    /// The name of the target's descendant to follow; when it is empty, the target's AnchorPoint is followed.
    void SetAnchorPointName(std::string_view name);
    Vec3 Offset() const { return offset; }
    void SetOffset(Vec3 worldOffset) { offset = worldOffset; }
    void SetDestroyWithTarget(bool value) { destroyWithTarget = value; }
    /// A badge over the town keeps clear of the HUD, the menus and the screen's edges; a speech, an arrow or a
    /// spotlight that shows the way does not, as it must be seen wherever it points, nor a handle that is dragged
    /// from where it stands.
    void SetKeepsClear(bool value) { keepsClear = value; }
    bool KeepsClear() const { return keepsClear; }
    /// A badge that the player has just opened, as a help bubble with its button, slides out from under the HUD
    /// where the screen has room, rather than hide.
    void SetKeepsInSight(bool value) { keepsInSight = value; }

    /// Has the anchor looked for again, after the target's model was replaced.
    void InvalidateTarget() { targetInvalidated = true; }
    void ForceRefresh();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;

private:
    /// A widget of its own that can put something on the screen, and how.
    struct OwnWidget {
        const Widget* widget = nullptr;
        PaintKind kind{};
    };
    /// What it is made of and where it hangs, which only a change to the tree or to a component can change.
    struct Build {
        std::uint64_t revision = 0;
        const InterfaceRoot* root = nullptr;
        bool isOverTheTown = false;
        BoxCollider* collider = nullptr;
        std::vector<OwnWidget> widgets;
    };

    /// Found anew once the scene has changed since it was last asked for.
    const Build& OwnBuild();
    void ResolveTarget();
    void Place(bool force);
    void MoveTo(Vec2 world);
    /// Moves it, and the rect it paints with it.
    void MoveBy(Vec2 move, Rect& painted);
    /// What its widgets draw, in interface units.
    std::optional<Rect> PaintedRect();
    /// Keeps it inside the screen; false while the HUD or a menu stands over it.
    bool KeepClear();
    void SetVisible(bool value);
    /// Moves it, painting `painted`, to the nearest spot clear of the speeches and the other badges of the frame over
    /// the town of `root`, if it stands on one of them; false when it stands under a speech and has nowhere else to go.
    bool StepAside(const InterfaceRoot* root, Rect& painted);
    /// Moves it, painting `painted`, to the nearest spot inside the screen clear of all of `hud`; false when there is
    /// none beside what it stands under.
    bool SlideOutFromUnder(const std::vector<Rect>& hud, Rect& painted);
    /// Points the tail of its bubble, if it has one, at `aimedAt`, where it would stand had it not moved: along the
    /// bubble's foot when it moved sideways, and not at all when it moved up or down or its target is past its foot.
    void AimTail();

    Ref<SceneObject> target;
    std::string anchorPointName;
    Vec3 offset;
    bool destroyWithTarget = true;

    Ref<SceneObject> anchorPoint;
    Ref<Camera> gameCamera;
    Vec3 targetPosition;
    /// Where on the interface it stands over its target, before it keeps clear of anything.
    Vec2 aimedAt;
    Ref<SceneObject> tail;
    Vec3 tailHome;
    bool hasLookedForTail = false;
    float localZ = 0;
    bool hadAnchor = false;
    bool isSetUp = false;
    bool visible = true;
    bool targetInvalidated = true;
    bool keepsClear = true;
    bool keepsInSight = false;
    /// A badge over the town that draws nothing, its content switched off.
    bool isBlank = false;
    Build build;
};

/// Marks what over the town must be read whole, as a speech: the badges keep clear of it as of the HUD.
class KeptClearByBadges : public Component {};
