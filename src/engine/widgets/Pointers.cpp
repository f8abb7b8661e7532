/*
 * Turns queued input events into gestures and sends them to scene objects as named operations. A
 * single Dispatcher holds the state: a gesture for each pointer id, what is hovered, the
 * fall-through object, the click handler and the custom hook. Deliver hands each event to Handle,
 * which selects the pointer before acting on it, so that handlers find the right one through
 * Pointers::Current. Press, Move and Release then carry the gesture along, and handlers may
 * redirect it by changing the Pointer between those steps. The functions at the end give other
 * code access to the same state.
 */
#include "engine/widgets/Pointers.h"

#include "engine/base/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shield.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"

#include <algorithm>
#include <map>

namespace {

/// How far, in interface units, a press may wander and still be a tap.
constexpr float kMouseSlop = 6;
constexpr float kFingerSlop = 12;

// A null or inactive object is passed over, so callers can hand in whatever they hold, even after
// a handler has switched the object off.
void Notify(SceneObject* object, std::string_view operation, const std::any& argument = {}) {
    if (object && object->IsActiveInScene()) {
        Shielded(operation, object, [&] { object->Send(operation, argument); });
    }
}

bool IsInputHandled() {
    const std::vector<InterfaceRoot*> roots = InterfaceRoot::All();
    // With no interface at all input still counts as handled, so that the fall-through object gets
    // it.
    return roots.empty() || std::ranges::any_of(roots, &InterfaceRoot::HandlesInput);
}

// Only the nearest view is considered. If that one is disabled the answer is null, not a view
// further out.
ScrollView* ScrollViewAround(const SceneObject* object) {
    ScrollView* view = object ? object->GetInParents<ScrollView>() : nullptr;
    return view && view->IsEnabled() ? view : nullptr;
}

SceneObject* WorldObjectAt(Vec2 pixels) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const std::optional<RayHit> hit =
        Physics::NearestHit(camera->RayThroughScreen(pixels), kNoLimit, camera->CullingMask());
    return hit ? hit->object : nullptr;
}

/// Follows every pointer from press to release.
class Dispatcher {
public:
    Dispatcher() {
        // The receiver looks the dispatcher up at each call instead of capturing this one, so it
        // holds no pointer that could go stale.
        Input::SetReceiver([](const std::vector<InputEvent>& events) { PerRun<Dispatcher>().Deliver(events); });
    }

    Pointer& Current() { return gestures[currentId].pointer; }

    Ref<SceneObject> fallThrough;
    Pointers::ClickHandler clickHandler;
    Ref<Component> hookOwner;
    std::function<void()> hook;

private:
    struct Gesture {
        Pointer pointer;
        bool mayClick = false;
        Ref<ScrollView> grabbed;
    };

    void Deliver(const std::vector<InputEvent>& events) {
        // Click sets this and Release checks it, so one batch of events yields at most one click,
        // however many pointers are lifted in it.
        hasClicked = false;
        for (const InputEvent& event : events) {
            Shielded("Input", nullptr, [&] { Handle(event); });
        }
        if (!hookOwner) {
            hook = nullptr;
        } else if (const std::function<void()> running = hook) {
            // A copy runs because the hook may itself call SetCustomInput, and replacing a
            // function while it runs would destroy it.
            Shielded("Custom input", hookOwner->Object(), running);
        }
    }

    void Handle(const InputEvent& event) {
        using Kind = InputEvent::Kind;
        TextInput* typedIn = TextInput::Focused();
        switch (event.kind) {
            case Kind::PointerDown:
                return Press(Select(event.pointer), event.position);
            case Kind::PointerMove:
                return Move(Select(event.pointer), event.position);
            case Kind::PointerUp:
                // The last stretch counts before the release is judged. A mouse lifted 10 units
                // from where it was pressed becomes a drag here and does not click, even if no
                // move was reported in between.
                Move(Select(event.pointer), event.position);
                return Release(Select(event.pointer));
            case Kind::Wheel:
                return Wheel(Select(InputEvent::kMouse).pointer, event.wheelSteps);
            case Kind::KeyDown:
                return typedIn ? typedIn->PressKey(event.key) : void();
            case Kind::Text:
                return typedIn ? typedIn->Type(event.text) : void();
            case Kind::MouseLeft:
                return Hover(nullptr, nullptr);
            case Kind::Cancel:
                return CancelAll();
            default:
                return;
        }
    }

    // Entries are made on first use and never erased, and a map does not move its elements, so the
    // reference stays good while handlers run.
    Gesture& Select(int id) {
        currentId = id;
        gestures[id].pointer.id = id;
        return gestures[id];
    }

    // The interface comes first. The fall-through object is the answer only where nothing is hit
    // and input is handled.
    SceneObject* TargetAt(Vec2 pixels) const {
        SceneObject* hit = Pointers::HitTest(pixels);
        return hit || !IsInputHandled() ? hit : fallThrough.Get();
    }

    void Press(Gesture& gesture, Vec2 position) {
        Pointer& pointer = gesture.pointer;
        // If the pointer is still down, its old gesture is ended first, and without a click.
        gesture.mayClick = false;
        Release(gesture);

        // With a second finger down it is a pinch or a twist, and neither finger taps.
        gesture.mayClick = true;
        // This pointer is not yet marked as down, so the loop finds only others. Both sides lose
        // their click, and lifting one finger does not give it back to the other.
        for (auto& [id, other] : gestures) {
            if (other.pointer.isDown) {
                other.mayClick = gesture.mayClick = false;
            }
        }

        SceneObject* target = TargetAt(position);
        // The pointer is filled in completely before OnPress goes out, because that handler may
        // pass the gesture on or clear the scrolled view.
        pointer = {pointer.id, position, {}, {}, true, false, target, target, target, ScrollViewAround(target)};
        if (TextInput* input = TextInput::Focused(); input && input->Object() != target) {
            input->SetFocused(false);
        }
        Notify(target, "OnPress", true);
    }

    void Move(Gesture& gesture, Vec2 position) {
        Pointer& pointer = gesture.pointer;
        // The exchange stores the new position and yields the old one.
        const Vec2 step = position - std::exchange(pointer.position, position);
        if (!pointer.isDown) {
            pointer.delta = step;
            RefreshHover(pointer);
        } else if (step != Vec2()) {
            pointer.delta = step;
            pointer.totalDelta += step;
            pointer.over = TargetAt(position);
            Drag(gesture);
        }
    }

    void Drag(Gesture& gesture) {
        Pointer& pointer = gesture.pointer;
        // Remembered before any handler runs, to notice below whether one has handed the drag to
        // another object.
        const SceneObject* firstDragged = pointer.dragged;
        if (!pointer.isDragging) {
            const float slop = pointer.id == InputEvent::kMouse ? kMouseSlop : kFingerSlop;
            // The slop is in interface units and the distance in pixels: at 2 pixels to the unit a
            // finger may stray 24 pixels. What counts is the distance from the press, not the
            // length of the path.
            if (glm::length(pointer.totalDelta) <= slop * InterfaceRoot::PixelsPerUnit()) {
                return;
            }
            pointer.isDragging = true;
            // The first drag message makes up for the steps held back by the slop. At 1 pixel to
            // the unit, mouse steps of 4 and then 5 pixels the same way send nothing at first and
            // then a single delta of 9.
            pointer.delta = pointer.totalDelta;
            gesture.mayClick = false;
            Notify(pointer.dragged, "OnDragStart");
        }
        Notify(pointer.dragged, "OnDrag", pointer.delta);

        // An object that took over the drag has it to itself. If the dragged object is merely
        // gone, the view goes on scrolling.
        if (pointer.dragged && pointer.dragged != firstDragged) {
            pointer.scrolled = nullptr;
        }
        Scroll(gesture);
    }

    static void Scroll(Gesture& gesture) {
        ScrollView* view = gesture.pointer.scrolled;
        // A handler may have cleared or replaced the view since the last step; the one held until
        // now must not stay grabbed.
        if (view != gesture.grabbed) {
            LetGo(gesture);
        }
        if (view && view->IsActiveAndEnabled()) {
            gesture.grabbed = view;
            view->Grab();
            view->DragBy(gesture.pointer.delta / InterfaceRoot::PixelsPerUnit());
        }
    }

    static void LetGo(Gesture& gesture) {
        // The reference is emptied before the call, so letting go twice releases the view once.
        if (ScrollView* view = std::exchange(gesture.grabbed, nullptr)) {
            view->Release();
        }
    }

    void Release(Gesture& gesture) {
        Pointer& pointer = gesture.pointer;
        // Does nothing for a pointer that is not down, which is why Press and CancelAll can call
        // it without checking.
        if (!std::exchange(pointer.isDown, false)) {
            return;
        }
        // Judged before the release, whose handlers may well put something over the object.
        const bool clicks = gesture.mayClick && !hasClicked && IsStillReachable(pointer);
        if (std::exchange(pointer.isDragging, false)) {
            Notify(pointer.dragged, "OnDragEnd");
        }
        LetGo(gesture);
        Notify(pointer.pressed, "OnPress", false);
        // Checked again because the handlers of OnDragEnd and OnPress may have destroyed the
        // object or switched it off.
        if (clicks && pointer.pressed && pointer.pressed->IsActiveInScene()) {
            Click(*pointer.pressed);
        }
        pointer.pressed = nullptr;
        pointer.dragged = nullptr;
        pointer.scrolled = nullptr;
        // Move leaves the hover alone while the pointer is down, so it is caught up here. With
        // nothing hovered that waits for the next move.
        if (hovered) {
            RefreshHover(pointer);
        }
    }

    /// A button that slid out from under the finger is still tapped; one that was covered or disabled is not.
    bool IsStillReachable(const Pointer& pointer) const {
        const SceneObject* pressed = pointer.pressed;
        if (!pressed || !IsInputHandled()) {
            return false;
        }
        if (TargetAt(pointer.position) == pressed) {
            return true;
        }
        const BoxCollider* collider = pressed->Get<BoxCollider>();
        // Something else, or nothing, is hit at this point. If the pointer is off the object's
        // collider, the object slid away and still counts; if it is on it, something covers the
        // object. The fall-through object passes only by the test above, so an interface element
        // that appeared over it stops the click.
        return pressed != fallThrough && collider && collider->IsEnabled() && !Pointers::IsOver(*pressed);
    }

    void Click(SceneObject& object) {
        // What the first click destroys lasts until the frame ends, and must not act on a second.
        hasClicked = true;
        // A copy, so that the handler may replace itself while it runs.
        if (const Pointers::ClickHandler handler = clickHandler) {
            Shielded("The click handler", &object, [&] { handler(&object); });
        }
        // Sent after the handler, which can thus prevent it by deactivating the object.
        Notify(&object, "OnClick");
    }

    void Wheel(Pointer& pointer, float steps) {
        SceneObject* target = TargetAt(pointer.position);
        // Over the fall-through object the wheel is left untaken.
        if (target && target != fallThrough) {
            Input::TakeWheel();
        }
        Notify(target, "OnScroll", steps);
        if (ScrollView* view = ScrollViewAround(target)) {
            view->Wheel(steps);
        }
    }

    void RefreshHover(Pointer& pointer) {
        if (pointer.id != InputEvent::kMouse) {
            return;
        }
        pointer.over = TargetAt(pointer.position);
        // Also true when no fall-through object is set and nothing is hit, as both are then null;
        // objects in the world still hear the pointer enter and leave.
        const bool isOverWorld = pointer.over == fallThrough.Get() && IsInputHandled();
        Hover(pointer.over, isOverWorld ? WorldObjectAt(pointer.position) : pointer.over.Get());
    }

    // The two are tracked apart: over the world, the hovered object can remain the fall-through
    // one while the entered object changes. The new state is stored before the old object is told,
    // and the old hears before the new.
    void Hover(SceneObject* target, SceneObject* collider) {
        if (hovered != target) {
            Notify(std::exchange(hovered, target), "OnHover", false);
            Notify(target, "OnHover", true);
        }
        if (entered != collider) {
            Notify(std::exchange(entered, collider), "OnPointerExit");
            Notify(collider, "OnPointerEnter");
        }
    }

    void CancelAll() {
        for (auto& [id, gesture] : gestures) {
            gesture.mayClick = false;
            // Selecting makes this the current pointer for the handlers. They still get OnDragEnd
            // and the final OnPress, but no click.
            Release(Select(id));
        }
        // Comes last, since a release may have refreshed the hover.
        Hover(nullptr, nullptr);
    }

    std::map<int, Gesture> gestures;
    int currentId = InputEvent::kMouse;
    bool hasClicked = false;
    Ref<SceneObject> hovered;
    Ref<SceneObject> entered;
};

}  // namespace

namespace Pointers {

Pointer& Current() {
    return PerRun<Dispatcher>().Current();
}

Camera* EventCamera() {
    const std::vector<InterfaceRoot*> roots = InterfaceRoot::All();
    return roots.empty() ? nullptr : roots.back()->GetCamera();
}

SceneObject* FallThrough() {
    return PerRun<Dispatcher>().fallThrough;
}

void SetFallThrough(SceneObject* object) {
    PerRun<Dispatcher>().fallThrough = object;
}

ClickHandler ReplaceClickHandler(ClickHandler handler) {
    return std::exchange(PerRun<Dispatcher>().clickHandler, std::move(handler));
}

void SetCustomInput(Component* owner, std::function<void()> hook) {
    PerRun<Dispatcher>().hookOwner = owner;
    PerRun<Dispatcher>().hook = std::move(hook);
}

void Start() {
    // Asking for the dispatcher creates it if need be, and its constructor registers the receiver.
    PerRun<Dispatcher>();
}

}  // namespace Pointers
