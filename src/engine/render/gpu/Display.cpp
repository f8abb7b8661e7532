#include "engine/render/gpu/Display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"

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

/// Mesa's drivers never free their global tables, so each unloading would leak them.
void KeepDriverLoaded() {
    using Names = std::vector<std::string>;
    Names libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<Names*>(names)->push_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& name : libraries) {
        if (name.ends_with("_dri.so")) {
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

/// Left to itself SDL falls back, without a word, to a driver that shows nothing. Empty when there is no display.
std::string ScreenDrivers() {
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER")) {
        return chosen;
    }
    std::vector<std::string> drivers;
    if (std::getenv("DISPLAY")) {
        drivers.emplace_back("x11");
    }
    if (std::getenv("WAYLAND_DISPLAY")) {
        drivers.emplace_back("wayland");
    }
    return Join(drivers, ",");
}

/// The software renderer keeps the shaders that it has compiled among the player's files, so that a returning player's
/// first frames load them rather than compile them again. A folder that the player has chosen for it wins.
void KeepCompiledShadersWithThePlayer() {
    constexpr const char* kFolderVariable = "MESA_SHADER_CACHE_DIR";
    static const bool isChosen = std::getenv(kFolderVariable) != nullptr;
    if (isChosen) {
        return;
    }
    const Files::Path folder = Files::DataFolder() / "shader-cache";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        setenv(kFolderVariable, folder.c_str(), 1);
    }
}

}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
/// The leak checker guesses where each loaded library's dynamic thread-local block lies from the calls that first reach
/// it. Now and then it guesses wrong for the block that the software renderer's shader compiler (libLLVM) takes on the
/// main thread, reads that range as the process exits, and dies ("Tracer caught signal 11"). Nothing of ours lives in
/// such a block, so the checker leaves them alone; it still reads every thread's stack and static thread-locals. Any
/// program that can draw links this file, and so takes these options.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
#endif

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
    KeepDriverLoaded();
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
    const std::string drivers = isOnScreen ? ScreenDrivers() : "offscreen";
    if (drivers.empty()) {
        return "there is no display";
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    if (isOnScreen) {
        KeepCompiledShadersWithThePlayer();
    }
    hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hasVideo) {
        return std::string("there is no usable display (") + SDL_GetError() + ")";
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
