#pragma once

#include "engine/base/Handles.h"
#include "engine/base/Math.h"
#include "engine/input/Input.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Camera;
class Component;
class SceneObject;
class ScrollView;

/// The mouse or one finger, and the gesture it is making. Positions are screen pixels from the bottom left.
struct Pointer {
    int id = InputEvent::kMouse;
    Vec2 position;
    /// Since its last event, and since it was pressed.
    Vec2 delta;
    Vec2 totalDelta;
    bool isDown = false;
    bool isDragging = false;
    /// What lies under it.
    Ref<SceneObject> over;
    /// Who hears of the release, and who of the drag. A handler may hand the rest of the gesture to another object.
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    /// The view that the drag scrolls as well. A handler that wants the drag for itself clears it.
    Ref<ScrollView> scrolled;
};

/// Turns the pointers' input into messages for the frontmost enabled collider of the interface, or for the fall-through
/// object when there is none. Every component of the object that declares the operation gets it:
///
///     "OnPress" (bool down)    "OnClick", after the release and never after a drag
///     "OnDragStart"            "OnDrag" (Vec2 pixels)       "OnDragEnd"
///     "OnHover" (bool over)    "OnScroll" (float steps)
///
/// The nearest collider under the mouse, in the world too, gets "OnPointerEnter" and "OnPointerExit".
namespace Pointers {

using ClickHandler = std::function<void(SceneObject*)>;

/// The pointer whose event is being delivered; outside a handler, the one that acted last.
Pointer& Current();
/// The camera of the newest interface root, or null.
Camera* EventCamera();

SceneObject* FallThrough();
void SetFallThrough(SceneObject* object);

/// The one handler that sees every click before its object does. Returns the one it replaces.
ClickHandler ReplaceClickHandler(ClickHandler handler);
/// The one hook that runs every frame after the pointers' events, for as long as its owner lives.
void SetCustomInput(Component* owner, std::function<void()> hook);

/// The object of the interface that a press there would go to, or null.
SceneObject* HitTest(Vec2 pixels);
/// Every object of the interface with a collider there, front to back.
std::vector<SceneObject*> HitTestAll(Vec2 pixels);
/// Whether the current pointer is on the object's collider, covered or not, in the interface or in the world.
bool IsOver(const SceneObject& object);
/// A point at which a press reaches this object of the interface, or the collider it lies in; for a scroll view, a
/// point in its window. None when it is covered, clipped, disabled or off the screen.
std::optional<Vec2> TapPoint(const SceneObject& object);

/// A label or a tap target that is on the screen.
struct Sighting {
    SceneObject* object = nullptr;
    /// What a label says; empty for a tap target.
    std::string text;
    /// The part that is not clipped away.
    Rect pixels;
    /// Whether a press on it reaches something that acts on presses.
    bool isTappable = false;
};

/// Back to front.
std::vector<Sighting> Survey();
/// The labels of Survey alone, in the same order, without finding out whether they can be tapped, which is most of
/// its cost: `isTappable` is false.
std::vector<Sighting> Texts();

/// From now until shutdown, every frame begins by delivering the queued input. An interface root sees to this.
void Start();

}  // namespace Pointers
