#pragma once

#include <memory>
#include <string>

#include "engine/render/gpu/Painter.h"

struct SDL_Window;

/// A graphics context, on a real window or on none. There is at most one, and it ends with the run.
class Display {
public:
    /// Null until one is started.
    static Display* Current();
    /// The current one, or else a new one that needs no screen. Both throw std::runtime_error with one line.
    static Display& Any();
    static Display& OpenWindow(const std::string& title, int width, int height);
    static void Close();

    Display(const std::string& title, int width, int height, bool isOnScreen);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    bool IsOnScreen() const { return isOnScreen; }
    SDL_Window* SystemWindow() const { return window; }
    Painter& GetPainter() { return painter; }

private:
    /// Gives the reason when it fails.
    std::string Start(const std::string& title, int width, int height);
    void Stop();

    bool isOnScreen;
    bool hasVideo = false;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    Painter painter;
};
