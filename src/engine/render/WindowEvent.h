#pragma once

#include <string>

#include "engine/base/Math.h"

/// Something that happened to the window, as the system reported it.
struct WindowEvent {
    enum class Kind {
        MouseDown,
        MouseUp,
        MouseMove,
        MouseLeft,
        Wheel,
        TouchDown,
        TouchUp,
        TouchMove,
        KeyDown,
        KeyUp,
        Text,
        Minimized,
        Restored,
        FocusLost,
        Closed,
    };
    enum class Button { Left, Right, Middle };
    enum class Key { Other, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End };

    Kind kind = Kind::MouseMove;
    /// For mouse, wheel and touch events: a screen point (pixels, from the bottom left).
    Vec2 position{};
    Button button = Button::Left;
    /// Tells simultaneous touches apart.
    int finger = 0;
    /// Notches turned; positive is away from the player.
    float wheel = 0;
    Key key = Key::Other;
    /// Set on the KeyDown events that holding a key produces.
    bool isRepeat = false;
    /// What was typed or pasted, in UTF-8.
    std::string text{};
};
