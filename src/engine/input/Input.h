#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

/// The keys that mean something to the game. Escape is also the phone's back key.
NAMED_ENUM(Key, None, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End);

struct WindowEvent;

enum class MouseButton { Left, Right };

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. It is listed for one last frame, as `Ended`, after it was lifted.
struct Touch {
    int id = 0;
    Vec2 position;
    /// The movement in this frame.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// One thing the player did, in the order of doing.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        TurnDown,
        TurnUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        MouseLeft,
        Cancel
    };

    /// The pointer that stands for the mouse and its left button; fingers count from 0.
    static constexpr int kMouse = -1;

    Kind kind = Kind::PointerMove;
    int pointer = kMouse;
    Vec2 position{};
    float wheelSteps = 0;
    Key key = Key::None;
    std::string text{};
};

/// The state of the mouse, the fingers and the keyboard, which stays the same throughout a frame.
/// Positions are screen pixels from the bottom-left corner. For taps and drags on objects see widgets/Pointers.h.
namespace Input {

Vec2 MousePosition();
bool IsMouseInWindow();
bool IsMouseHeld(MouseButton button = MouseButton::Left);
bool MouseWentDown(MouseButton button = MouseButton::Left);
bool MouseWentUp(MouseButton button = MouseButton::Left);

/// In the order in which they came down. The mouse is not among them.
const std::vector<Touch>& Touches();
/// Whether the pointer that was used last is a finger.
bool UsesTouch();
/// The first finger while one is down, else the mouse (or where the last finger left); not clamped to the screen.
Vec2 PointerPosition();

/// The desktop's pinch: this frame's wheel steps, positive away from the player. 0 when the interface took them.
float WheelSteps();
/// The desktop's twist: the degrees that a drag with the right button turned in this frame, anticlockwise.
float TurnDegrees();
/// The held arrow keys as -1, 0 or 1 on each axis, right and up positive.
Vec2 ArrowKeys();

/// While a text input is being typed in, it gets the keys and these answer false.
bool KeyWentDown(Key key);
bool IsKeyHeld(Key key);

/// Queues an event for the next frame. The window, the driver and tests all come through here.
void Inject(InputEvent event);
/// Ignores what is no input.
void Inject(const WindowEvent& event);
void InjectPress(Vec2 position, int pointer = InputEvent::kMouse);
void InjectMove(Vec2 position, int pointer = InputEvent::kMouse);
void InjectRelease(Vec2 position, int pointer = InputEvent::kMouse);
void InjectWheel(float steps);
/// Down and up again.
void InjectKey(Key key);
void InjectText(std::string text);

/// The receiver is handed each frame's events, even when there are none, once the state above is up to date.
void SetReceiver(void (*receiver)(const std::vector<InputEvent>& events));
/// Hides this frame's wheel steps from the world.
void TakeWheel();
/// Gives the keyboard to a text input, or back to the game from the next frame on.
void SetTyping(bool typing);

}  // namespace Input
