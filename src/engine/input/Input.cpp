/*
 * Gathers input between frames and turns it into a state that queries can read for a whole frame.
 * Inject only queues, and window events are first translated into the same kind of event. In the
 * frame loop's input stage, BeginFrame drops what was true for the last frame only, applies the
 * queue in order and then hands the same events to the receiver. TakeWheel and SetTyping are
 * different: they act on the current frame at once.
 */
#include "engine/input/Input.h"

#include "engine/base/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/render/WindowEvent.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

using Kind = InputEvent::Kind;

// A unit is a pixel divided by the screen's scale, so a drag turns equally far at any scale.
constexpr float kTurnDegreesPerUnit = 0.3f;

// Going down and going up are kept apart from being held, so a click that starts and ends within
// one frame is still seen: held is false, yet both other flags are true.
struct ButtonState {
    void Press() { held = wentDown = true; }
    // Only a button that was held can go up, and an earlier release in the same frame is kept. The
    // exchange has to come first: behind a true wentUp it would be skipped and the button would
    // stay held.
    void Release() { wentUp = std::exchange(held, false) || wentUp; }
    void NextFrame() { wentDown = wentUp = false; }

    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
};

struct InputState {
    InputState() {
        // Creating the state is what hooks it into the frame loop. The callback holds its address,
        // so the object must not move.
        FrameLoop::Add(FrameStage::Input, [this] { BeginFrame(); });
    }

    void BeginFrame();
    void ForgetLastFrame();
    void Apply(const InputEvent& event);
    void ApplyToMouse(const InputEvent& event);
    void ApplyToFinger(const InputEvent& event);
    void ReleaseEverything();
    ButtonState& Button(MouseButton button) { return button == MouseButton::Left ? left : right; }

    std::vector<InputEvent> queue;
    void (*receiver)(const std::vector<InputEvent>&) = nullptr;

    // The middle of the screen stands in until the first event brings a position.
    Vec2 mouse = Screen::Size() / 2.0f;
    bool mouseInWindow = true;
    ButtonState left;
    ButtonState right;
    float wheelSteps = 0;
    float turnDegrees = 0;

    std::vector<Touch> touches;
    bool usesTouch = false;

    std::set<Key> heldKeys;
    std::set<Key> pressedKeys;
    bool typing = false;
    // This flag, not typing, is what silences the key queries. It outlasts typing until the next
    // frame, so a Return that ends the typing does not also reach the game.
    bool typedInThisFrame = false;
};

InputState& State() {
    return PerRun<InputState>();
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    // Taking the queue out first means that events injected by the receiver wait for the next
    // frame and cannot disturb this loop.
    const std::vector<InputEvent> events = std::exchange(queue, {});
    for (const InputEvent& event : events) {
        Apply(event);
    }
    if (receiver) {
        receiver(events);
    }
}

void InputState::ForgetLastFrame() {
    left.NextFrame();
    right.NextFrame();
    wheelSteps = 0;
    turnDegrees = 0;
    pressedKeys.clear();
    typedInThisFrame = typing;
    // Touches that ended have been listed for their last frame. The others count as stationary
    // until an event of this frame says otherwise.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

void InputState::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
            usesTouch = event.pointer != InputEvent::kMouse;
            usesTouch ? ApplyToFinger(event) : ApplyToMouse(event);
            break;
        case Kind::TurnDown:
            // A turn is measured from where the button went down, not from the last move before
            // it.
            mouse = event.position;
            right.Press();
            break;
        case Kind::TurnUp:
            right.Release();
            break;
        case Kind::Wheel:
            wheelSteps += event.wheelSteps;
            break;
        case Kind::KeyDown:
            // A held key that repeats sends further KeyDown events; only the first one counts as a
            // press until the key comes up.
            if (heldKeys.insert(event.key).second) {
                pressedKeys.insert(event.key);
            }
            break;
        case Kind::KeyUp:
            // The press stays in pressedKeys, so a key tapped within one frame is still noticed.
            heldKeys.erase(event.key);
            break;
        case Kind::MouseLeft:
            mouseInWindow = false;
            break;
        case Kind::Cancel:
            ReleaseEverything();
            break;
        // Text changes no state here; it reaches the receiver with the other events.
        case Kind::Text:
            break;
    }
}

void InputState::ApplyToMouse(const InputEvent& event) {
    if (right.held) {
        // This needs the old position, so it comes before the update below. At scale 2, a move of
        // 20 pixels to the right is 10 units and adds 3 degrees.
        turnDegrees += (event.position.x - mouse.x) / Screen::Scale() * kTurnDegreesPerUnit;
    }
    mouse = event.position;
    mouseInWindow = true;
    if (event.kind == Kind::PointerDown) {
        left.Press();
    } else if (event.kind == Kind::PointerUp) {
        left.Release();
    }
}

void InputState::ApplyToFinger(const InputEvent& event) {
    auto touch = std::find_if(touches.begin(), touches.end(), [&](const Touch& known) {
        // A touch that has ended no longer matches, so a finger lifted and set down again within
        // one frame is listed twice, once as ended and once as new.
        return known.id == event.pointer && known.phase != TouchPhase::Ended;
    });
    if (touch == touches.end()) {
        // A move or lift of an unlisted finger is dropped. After a Cancel, a finger still on the
        // screen is thus ignored until it comes down anew.
        if (event.kind != Kind::PointerDown) {
            return;
        }
        touch = touches.insert(touches.end(), {event.pointer, event.position, {}, TouchPhase::Began});
    }
    // Adds up over the frame: from 10 to 14 and then to 20 gives a delta of 10. A new touch starts
    // at the event's own position, so its first delta is zero.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    // A touch that began in this frame stays Began even if it moves, but a lift overrides that: a
    // tap within one frame is only ever seen as Ended.
    if (event.kind == Kind::PointerUp) {
        touch->phase = TouchPhase::Ended;
    } else if (touch->phase == TouchPhase::Stationary) {
        touch->phase = TouchPhase::Moved;
    }
    // The mouse follows the first listed finger, so it stays where that finger was after the touch
    // is gone.
    mouse = touches.front().position;
}

// The matching up events may never arrive once the window has lost the focus, so everything held
// is let go here. Held buttons report that they went up, and fingers are listed as ended for this
// frame.
void InputState::ReleaseEverything() {
    left.Release();
    right.Release();
    heldKeys.clear();
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Ended;
    }
}

Key KeyOf(WindowEvent::Key key) {
    using From = WindowEvent::Key;
    constexpr std::pair<From, Key> kKeys[] = {
        {From::Escape, Key::Escape}, {From::Enter, Key::Return}, {From::Backspace, Key::Backspace},
        {From::Delete, Key::Delete}, {From::Tab, Key::Tab},      {From::Space, Key::Space},
        {From::Left, Key::Left},     {From::Right, Key::Right},  {From::Up, Key::Up},
        {From::Down, Key::Down},     {From::Home, Key::Home},    {From::End, Key::End},
    };
    for (const auto& [from, to] : kKeys) {
        if (from == key) {
            return to;
        }
    }
    // Other keys are still queued and stored as None, which is why the key queries refuse None.
    return Key::None;
}

void InjectMouseButton(const WindowEvent& event, Kind ofLeft, Kind ofRight) {
    if (event.button != WindowEvent::Button::Middle) {
        const Kind kind = event.button == WindowEvent::Button::Left ? ofLeft : ofRight;
        Input::Inject(InputEvent{.kind = kind, .position = event.position});
    }
}

}  // namespace

namespace Input {

Vec2 MousePosition() {
    return State().mouse;
}

bool IsMouseInWindow() {
    return State().mouseInWindow;
}

bool IsMouseHeld(MouseButton button) {
    return State().Button(button).held;
}

bool MouseWentDown(MouseButton button) {
    return State().Button(button).wentDown;
}

bool MouseWentUp(MouseButton button) {
    return State().Button(button).wentUp;
}

const std::vector<Touch>& Touches() {
    return State().touches;
}

bool UsesTouch() {
    return State().usesTouch;
}

Vec2 PointerPosition() {
    return Touches().empty() ? MousePosition() : Touches().front().position;
}

float WheelSteps() {
    return State().wheelSteps;
}

float TurnDegrees() {
    return State().turnDegrees;
}

Vec2 ArrowKeys() {
    // Opposite keys held together cancel out to 0.
    return {IsKeyHeld(Key::Right) - IsKeyHeld(Key::Left), IsKeyHeld(Key::Up) - IsKeyHeld(Key::Down)};
}

bool KeyWentDown(Key key) {
    return key != Key::None && !State().typedInThisFrame && State().pressedKeys.contains(key);
}

bool IsKeyHeld(Key key) {
    return key != Key::None && !State().typedInThisFrame && State().heldKeys.contains(key);
}

void Inject(InputEvent event) {
    std::vector<InputEvent>& queue = State().queue;
    if (event.kind == Kind::PointerMove) {
        // A fast mouse reports many times a frame, but a fling is measured by the last step.
        for (auto earlier = queue.rbegin(); earlier != queue.rend() && earlier->kind == Kind::PointerMove; ++earlier) {
            // Only the unbroken run of moves at the end of the queue is searched, so a move never
            // slips in front of a press or release. Finger 0 to 10, finger 1 to 5, finger 0 to 12
            // leaves two events: finger 0 at 12 and finger 1 at 5.
            if (earlier->pointer == event.pointer) {
                earlier->position = event.position;
                return;
            }
        }
    }
    queue.push_back(std::move(event));
}

void Inject(const WindowEvent& event) {
    using From = WindowEvent::Kind;
    switch (event.kind) {
        case From::MouseDown:
            return InjectMouseButton(event, Kind::PointerDown, Kind::TurnDown);
        case From::MouseUp:
            return InjectMouseButton(event, Kind::PointerUp, Kind::TurnUp);
        case From::MouseMove:
            return InjectMove(event.position);
        case From::MouseLeft:
            return Inject(InputEvent{.kind = Kind::MouseLeft});
        case From::Wheel:
            return InjectWheel(event.wheel);
        case From::TouchDown:
            return InjectPress(event.position, event.finger);
        case From::TouchUp:
            return InjectRelease(event.position, event.finger);
        case From::TouchMove:
            return InjectMove(event.position, event.finger);
        case From::KeyDown:
            return Inject(InputEvent{.kind = Kind::KeyDown, .key = KeyOf(event.key)});
        case From::KeyUp:
            return Inject(InputEvent{.kind = Kind::KeyUp, .key = KeyOf(event.key)});
        case From::Text:
            return InjectText(event.text);
        case From::Minimized:
        case From::FocusLost:
            // Losing the focus and being minimized may both arrive; the second Cancel then finds
            // nothing left to release.
            return Inject(InputEvent{.kind = Kind::Cancel});
        case From::Restored:
        case From::Closed:
            return;
    }
}

void InjectPress(Vec2 position, int pointer) {
    Inject(InputEvent{.kind = Kind::PointerDown, .pointer = pointer, .position = position});
}

void InjectMove(Vec2 position, int pointer) {
    Inject(InputEvent{.kind = Kind::PointerMove, .pointer = pointer, .position = position});
}

void InjectRelease(Vec2 position, int pointer) {
    Inject(InputEvent{.kind = Kind::PointerUp, .pointer = pointer, .position = position});
}

void InjectWheel(float steps) {
    Inject(InputEvent{.kind = Kind::Wheel, .wheelSteps = steps});
}

// Both events fall into the same frame, so KeyWentDown answers true for it while IsKeyHeld answers
// false.
void InjectKey(Key key) {
    Inject(InputEvent{.kind = Kind::KeyDown, .key = key});
    Inject(InputEvent{.kind = Kind::KeyUp, .key = key});
}

void InjectText(std::string text) {
    Inject(InputEvent{.kind = Kind::Text, .text = std::move(text)});
}

void SetReceiver(void (*receiver)(const std::vector<InputEvent>&)) {
    State().receiver = receiver;
}

void TakeWheel() {
    State().wheelSteps = 0;
}

void SetTyping(bool typing) {
    State().typing = typing;
    // Turning typing on silences the keys at once. Turning it off leaves this flag as it is, and
    // the next frame copies the new value.
    State().typedInThisFrame |= typing;
}

}  // namespace Input
