#pragma once

/// Opens the window and the sound device, and runs frames in real time until the game is to quit: the window is closed,
/// SIGINT or SIGTERM arrives, or the game asks for it. While the window is minimised the game is paused.
class WindowLoop {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no usable display.
    WindowLoop(int width, int height);
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;
    ~WindowLoop();

    void Run();
};
