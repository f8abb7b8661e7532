/*
 * Keeps the wanted look of Android's two system bars and turns it into window flags, view flags
 * and colours. The setters store a value and, if it differs from the old one, have the flags
 * worked out anew from the state of both bars together. Changed flags are handed to the system's
 * UI thread, which reads the stored atomics when it runs. On other platforms the values are stored
 * but nothing is applied. Initialize sends the starting state.
 */
#include "game/foundation/platform/AndroidNativeBarUtils.h"

#include <atomic>
#include <utility>

#include "engine/base/PerRun.h"
#include "sdk/device/AndroidSystem.h"
#include "sdk/device/Device.h"

namespace AndroidNativeBarUtils {
namespace {

// The values of both groups are Android's own bits and go to the system as they are, so they must
// not be renumbered. VISIBLE is the absence of all view bits.
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_VISIBLE = 0;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LOW_PROFILE = 1;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_FULLSCREEN = 4;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE = 256;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 512;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 1024;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;

constexpr std::uint32_t WINDOW_FLAG_LAYOUT_IN_SCREEN = 0x100;
constexpr std::uint32_t WINDOW_FLAG_FULLSCREEN = 0x400;
constexpr std::uint32_t WINDOW_FLAG_FORCE_NOT_FULLSCREEN = 0x800;
constexpr std::uint32_t WINDOW_FLAG_TRANSLUCENT_STATUS = 0x04000000;
constexpr std::uint32_t WINDOW_FLAG_TRANSLUCENT_NAVIGATION = 0x08000000;
constexpr std::uint32_t WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS = 0x80000000;

constexpr int kFirstSdkLevelWithBarColors = 21;

struct Flags {
    std::uint32_t window = 0;
    std::uint32_t view = VIEW_SYSTEM_UI_FLAG_VISIBLE;
};

struct Bar {
    /// A hidden bar stays as translucent as it last was.
    std::uint32_t TranslucencyFlag(std::uint32_t flag) {
        // After TranslucentOverContent a hidden bar still returns the flag, after Visible it
        // returns 0. Unknown returns 0 too, but leaves the memory as it was.
        if (state != States::Hidden && state != States::Unknown) {
            isTranslucent = state == States::TranslucentOverContent;
        }
        return isTranslucent && state != States::Unknown ? flag : 0;
    }

    States state = States::Hidden;
    std::atomic<std::uint32_t> color = DEFAULT_BACKGROUND_COLOR;
    bool isTranslucent = false;
};

/// The system's own thread reads the atomic members, whenever it gets to it.
struct Bars {
    Bar status;
    Bar navigation;
    // Not atomic, like the bars' state and isTranslucent: the work posted to the UI thread must
    // not read these, only the results computed from them.
    bool dimmed = false;
    std::atomic<std::uint32_t> flagsValue = 0;
    std::atomic<std::uint32_t> systemUiVisibilityValue = 0;
};

Flags StatusBarFlags(States state) {
    switch (state) {
        case States::Visible:
            return {.window = WINDOW_FLAG_FORCE_NOT_FULLSCREEN};
        case States::VisibleOverContent:
        case States::TranslucentOverContent:
            return {.window = WINDOW_FLAG_FORCE_NOT_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN,
                    .view = VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN};
        case States::Hidden:
            // The status bar is hidden by a window flag, the navigation bar by view flags.
            // FULLSCREEN and FORCE_NOT_FULLSCREEN contradict each other, so no state returns both.
            return {.window = WINDOW_FLAG_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN};
        default:
            return {};
    }
}

std::uint32_t NavigationBarViewFlags(States state) {
    switch (state) {
        case States::Visible:
            return VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE;
        case States::VisibleOverContent:
        case States::TranslucentOverContent:
            return VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE | VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION;
        case States::Hidden:
            return VIEW_SYSTEM_UI_FLAG_IMMERSIVE_STICKY | VIEW_SYSTEM_UI_FLAG_FULLSCREEN |
                   VIEW_SYSTEM_UI_FLAG_HIDE_NAVIGATION;
        default:
            return 0;
    }
}

// Takes the bars as non-const because TranslucencyFlag updates what each bar remembers. In the
// starting state, with both hidden and black, window is 0x400 | 0x100 = 0x500 and view is 4096 + 4
// + 2 = 4102.
Flags ComputeFlags(Bars& bars) {
    Flags flags = StatusBarFlags(bars.status.state);
    flags.view |= NavigationBarViewFlags(bars.navigation.state);
    flags.window |= bars.status.TranslucencyFlag(WINDOW_FLAG_TRANSLUCENT_STATUS);
    flags.window |= bars.navigation.TranslucencyFlag(WINDOW_FLAG_TRANSLUCENT_NAVIGATION);
    if (bars.status.color != DEFAULT_BACKGROUND_COLOR || bars.navigation.color != DEFAULT_BACKGROUND_COLOR) {
        flags.window |= WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS;
    }
    if (bars.dimmed) {
        flags.view |= VIEW_SYSTEM_UI_FLAG_LOW_PROFILE;
    }
    return flags;
}

void ApplyUIStates() {
    if (!Device::IsAndroid()) {
        return;
    }
    AndroidSystem& system = AndroidSystem::Current();
    Bars& bars = PerRun<Bars>();
    const Flags flags = ComputeFlags(bars);
    system.SetFullScreen(bars.status.state == States::Hidden && bars.navigation.state == States::Hidden);
    // The exchange stores the new flags and gives the old ones, so work is posted only on a
    // change. The posted code reads the value when it runs, so after two quick changes both runs
    // may set the latest.
    if (bars.flagsValue.exchange(flags.window) != flags.window) {
        system.RunOnUiThread([&] { system.SetWindowFlags(bars.flagsValue); });
    }
    if (bars.systemUiVisibilityValue.exchange(flags.view) != flags.view) {
        system.RunOnUiThread([&] { system.SetSystemUiVisibility(bars.systemUiVisibilityValue); });
    }
}

void ApplyUIColors() {
    if (!Device::IsAndroid()) {
        return;
    }
    AndroidSystem& system = AndroidSystem::Current();
    system.RunOnUiThread([&system, &bars = PerRun<Bars>()] {
        // Android has had bar colours since this SDK level; below it the colours are only stored.
        if (system.SdkLevel() >= kFirstSdkLevelWithBarColors) {
            system.SetBarColors(bars.status.color, bars.navigation.color);
        }
    });
}

template <class T>
void ChangeState(T& field, T value) {
    // An equal value does nothing. Setting Hidden at the start therefore sends nothing, and it is
    // Initialize that brings the starting state to the system.
    if (std::exchange(field, value) != value) {
        ApplyUIStates();
    }
}

void ChangeColor(Bar& bar, std::uint32_t color) {
    if (bar.color.exchange(color) != color) {
        ApplyUIColors();
        // The flags depend on the colours too: leaving the default black for both bars, or
        // returning to it, switches the flag for drawing the bar backgrounds.
        ApplyUIStates();
    }
}

}  // namespace

void Initialize() {
    ApplyUIStates();
    ApplyUIColors();
}

States StatusBarState() {
    return PerRun<Bars>().status.state;
}

void SetStatusBarState(States state) {
    ChangeState(PerRun<Bars>().status.state, state);
}

States NavigationBarState() {
    return PerRun<Bars>().navigation.state;
}

void SetNavigationBarState(States state) {
    ChangeState(PerRun<Bars>().navigation.state, state);
}

bool IsDimmed() {
    return PerRun<Bars>().dimmed;
}

void SetDimmed(bool dimmed) {
    ChangeState(PerRun<Bars>().dimmed, dimmed);
}

std::uint32_t StatusBarColor() {
    return PerRun<Bars>().status.color;
}

void SetStatusBarColor(std::uint32_t color) {
    ChangeColor(PerRun<Bars>().status, color);
}

std::uint32_t NavigationBarColor() {
    return PerRun<Bars>().navigation.color;
}

void SetNavigationBarColor(std::uint32_t color) {
    ChangeColor(PerRun<Bars>().navigation, color);
}

}  // namespace AndroidNativeBarUtils
