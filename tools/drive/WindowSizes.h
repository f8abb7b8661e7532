#pragma once

/// A window's size, in pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
};

/// The windows that every screen is looked at in: a tablet's 4:3, a phone's 16:9 and a wide 21:9.
inline constexpr WindowSize kWindowSizes[] = {{1024, 768}, {1280, 720}, {2560, 1080}};
