#include "engine/render/gpu/Display.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>
#include <string_view>

#include "engine/base/PerRun.h"

namespace {

constexpr int kHiddenWindowSide = 16;
constexpr int kBitsPerChannel = 8;

struct CurrentDisplay {
    std::unique_ptr<Display> display;
};

/// A software renderer takes and frees tens of megabytes in every frame. Handing them back to the system in between
/// makes each triangle three times as dear.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
}

/// SDL falls back to these without a word when it finds no screen.
bool IsPretendDriver(std::string_view name) {
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

}  // namespace

Display* Display::Current() {
    return PerRun<CurrentDisplay>().display.get();
}

Display& Display::Any() {
    if (!Current()) {
        PerRun<CurrentDisplay>().display = std::make_unique<Display>("", kHiddenWindowSide, kHiddenWindowSide, false);
    }
    return *Current();
}

Display& Display::OpenWindow(const std::string& title, int width, int height) {
    Close();
    PerRun<CurrentDisplay>().display = std::make_unique<Display>(title, width, height, true);
    return *Current();
}

void Display::Close() {
    PerRun<CurrentDisplay>().display.reset();
}

Display::Display(const std::string& title, int width, int height, bool isOnScreen) : isOnScreen(isOnScreen) {
    if (const std::string problem = Start(title, width, height); !problem.empty()) {
        Stop();
        throw std::runtime_error((isOnScreen ? "Cannot open a window: " : "Cannot draw pictures: ") + problem);
    }
    KeepFreedMemory();
}

Display::~Display() {
    Stop();
}

std::string Display::Start(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!isOnScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hasVideo) {
        return SDL_GetError();
    }
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && IsPretendDriver(SDL_GetCurrentVideoDriver())) {
        return "there is no display";
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kBitsPerChannel);
    }
    const Uint32 flags = isOnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    return context ? "" : std::string("OpenGL ES 3 is not available (") + SDL_GetError() + ")";
}

void Display::Stop() {
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    if (hasVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}
