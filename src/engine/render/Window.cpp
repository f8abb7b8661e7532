/*
 * Connects the one SDL window to the engine: system events become WindowEvents on the way in, and
 * finished frames are shown on the way out. Open creates the display before anything asks for its
 * window, and the helpers that use SystemWindow rely on that. PollEvents brings Screen up to date
 * and then translates the queued events, since pointer positions are scaled by the screen's size.
 * Whether the window is minimised is kept in per-run state, which the event translation changes
 * and Present reads to skip drawing.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gpu/Display.h"
#include "engine/scene/FrameLoop.h"

namespace {

using Kind = WindowEvent::Kind;
using Key = WindowEvent::Key;

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

struct WindowState {
    // Making the state is what hooks Present into the frame loop, so this happens once for each
    // state and not at each Open.
    WindowState() { FrameLoop::Add(FrameStage::Drawing, Window::Present); }

    bool isMinimized = false;
};

SDL_Window* SystemWindow() {
    // Needs a current display, so callers check IsOpen first or run after Display::OpenWindow.
    return Display::Current()->SystemWindow();
}

void FollowSize() {
    int width = 0;
    int height = 0;
    // The drawable size is in pixels, unlike the window size that MousePoint asks for.
    SDL_GL_GetDrawableSize(SystemWindow(), &width, &height);
    Screen::SetSize(width, height);
}

/// From shares of the window, counted from its top left.
Vec2 FingerPoint(float x, float y) {
    // The system counts y downwards and the engine upwards. On a screen of 1280 by 720, the share
    // (0.25, 0.25) becomes (320, 540).
    return Vec2(x, 1 - y) * Screen::Size();
}

/// From the system's points, which on a dense display are larger than pixels. The middle of one is always on screen.
Vec2 MousePoint(int x, int y) {
    glm::ivec2 size;
    SDL_GetWindowSize(SystemWindow(), &size.x, &size.y);
    // With 640 points across 1280 pixels, x = 639 becomes 639.5 / 640 * 1280 = 1279, still inside
    // the screen. A size of 0 is raised to 1 to avoid dividing by zero.
    const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1));
    return FingerPoint(share.x, share.y);
}

// Several system keys may share one meaning: a phone's back button acts as Escape, and both Enter
// keys are one. A key that is not listed is still reported, as Other.
Key KeyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> kKeys = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_TAB, Key::Tab},
        {SDLK_SPACE, Key::Space},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
    };
    const auto found = kKeys.find(code);
    return found == kKeys.end() ? Key::Other : found->second;
}

WindowEvent FromKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    // Pasting takes the place of the key press: the clipboard arrives as if it had been typed.
    // Holding the keys pastes again with each repeat, and the release is still reported as a
    // KeyUp.
    if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        return {.kind = Kind::Text, .text = Window::ClipboardText()};
    }
    return {
        .kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = KeyOf(event.keysym.sym), .isRepeat = event.repeat != 0};
}

std::optional<WindowEvent> FromButton(const SDL_MouseButtonEvent& event) {
    using Button = WindowEvent::Button;
    static const std::map<int, Button> kButtons = {
        {SDL_BUTTON_LEFT, Button::Left}, {SDL_BUTTON_RIGHT, Button::Right}, {SDL_BUTTON_MIDDLE, Button::Middle}};
    const auto button = kButtons.find(event.button);
    if (button == kButtons.end()) {
        // Further buttons, such as those on a mouse's side, are dropped and not mistaken for one
        // of these three.
        return std::nullopt;
    }
    return WindowEvent{.kind = event.state == SDL_PRESSED ? Kind::MouseDown : Kind::MouseUp,
                       .position = MousePoint(event.x, event.y),
                       .button = button->second};
}

WindowEvent FromFinger(Kind kind, const SDL_TouchFingerEvent& event) {
    return {.kind = kind, .position = FingerPoint(event.x, event.y), .finger = static_cast<int>(event.fingerId)};
}

std::optional<WindowEvent> FromWindowChange(const SDL_WindowEvent& event) {
    // A reference, so that the flip below changes the state that Present reads.
    bool& isMinimized = PerRun<WindowState>().isMinimized;
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // "Restored" also follows the end of being maximised, which is no resume.
            if (isMinimized == (event.event == SDL_WINDOWEVENT_MINIMIZED)) {
                // Only a real change is reported. A window that goes from minimised straight to
                // maximised gives one Restored; the system's "restored" after that finds the flag
                // already clear and is dropped.
                return std::nullopt;
            }
            isMinimized = !isMinimized;
            return WindowEvent{.kind = isMinimized ? Kind::Minimized : Kind::Restored};
        case SDL_WINDOWEVENT_LEAVE:
            return WindowEvent{.kind = Kind::MouseLeft};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return WindowEvent{.kind = Kind::FocusLost};
        default:
            return std::nullopt;
    }
}

std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return WindowEvent{.kind = Kind::Closed};
        case SDL_WINDOWEVENT:
            return FromWindowChange(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return FromButton(event.button);
        case SDL_MOUSEMOTION:
            return WindowEvent{.kind = Kind::MouseMove, .position = MousePoint(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            // The precise value keeps the fractions of a notch that a touchpad or a smooth wheel
            // sends.
            return WindowEvent{.kind = Kind::Wheel,
                               .position = MousePoint(event.wheel.mouseX, event.wheel.mouseY),
                               .wheel = event.wheel.preciseY};
        case SDL_FINGERDOWN:
            return FromFinger(Kind::TouchDown, event.tfinger);
        case SDL_FINGERUP:
            return FromFinger(Kind::TouchUp, event.tfinger);
        case SDL_FINGERMOTION:
            return FromFinger(Kind::TouchMove, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FromKey(event.key);
        case SDL_TEXTINPUT:
            // The text is copied into the event's own string, as the SDL event is overwritten by
            // the next one polled.
            return WindowEvent{.kind = Kind::Text, .text = event.text.text};
        default:
            return std::nullopt;
    }
}

/// Stands in for the system's clipboard while there is no window.
struct OwnClipboard {
    std::string text;
};

}  // namespace

namespace Window {

void Open(const std::string& title, int width, int height) {
    Display::OpenWindow(title, width, height);
    // The last window may have been closed while minimised, and Present would then draw nothing in
    // the new one.
    PerRun<WindowState>().isMinimized = false;
    SDL_SetWindowMinimumSize(SystemWindow(), kSmallestWidth, kSmallestHeight);
    // Makes each swap wait for the display's refresh. It applies to the current OpenGL context, so
    // it must follow OpenWindow.
    SDL_GL_SetSwapInterval(1);
    // Without this, SDL need not send the text events that carry typed characters.
    SDL_StartTextInput();
    FollowSize();
    // Scales the density by how many pixels each requested point received: 2560 pixels for a
    // requested width of 1280 doubles it. FollowSize must come first, as it sets the width used
    // here.
    Screen::SetDpi(Screen::Dpi() * static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, width)));
}

void Close() {
    Display::Close();
}

bool IsOpen() {
    // A display can exist without being on screen, so both are tested.
    return Display::Current() && Display::Current()->IsOnScreen();
}

std::vector<WindowEvent> PollEvents() {
    std::vector<WindowEvent> events;
    if (!IsOpen()) {
        return events;
    }
    // Pumping first lets FollowSize see a resize that is still waiting, so that the positions
    // translated below use the new size.
    SDL_PumpEvents();
    FollowSize();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (std::optional<WindowEvent> translated = Translate(event)) {
            events.push_back(std::move(*translated));
        }
    }
    return events;
}

void Present() {
    if (!IsOpen() || PerRun<WindowState>().isMinimized) {
        return;
    }
    // All is painted into the hidden buffer, which the swap then shows.
    Display::Current()->GetPainter().PaintWindow(Camera::All(), Screen::Width(), Screen::Height());
    SDL_GL_SwapWindow(SystemWindow());
}

void ShowErrorBox(const std::string& title, const std::string& message) {
    // The null parent is what lets the box appear without a window.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

std::string ClipboardText() {
    if (!IsOpen()) {
        return PerRun<OwnClipboard>().text;
    }
    // SDL hands over memory that must go back through SDL_free. The returned string is built
    // before the pointer lets go of it, and a null result becomes empty text.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    // Stored even while a window is open, so that text copied in the game can still be pasted
    // after the window closes.
    PerRun<OwnClipboard>().text = text;
    if (IsOpen()) {
        SDL_SetClipboardText(text.c_str());
    }
}

}  // namespace Window

// Opening a real window loads the system's message bus library, which never frees its own tables.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its plain C name and reads one rule per line, here
    // any leak with that library in its call stack.
    return "leak:libdbus-1.so\n";
}
