/*
 * Opens the window and speakers, then steps the game at the target frame rate until a quit is
 * requested or a signal arrives. Each round sleeps until the frame is due, passes on window
 * events, and steps the game unless it is paused.
 */
#include "app/WindowLoop.h"

#include "engine/audio/Speakers.h"
#include "engine/input/Input.h"
#include "engine/net/Browser.h"
#include "engine/render/Window.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

// Set from a signal handler, which should do no more than this; the loop reads it once a round.
std::atomic<bool> wasSignalled = false;

void QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { wasSignalled = true; };
    // A second signal ends the process, in case the game hangs.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // Writing to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

void HandleWindowEvents() {
    for (const WindowEvent& event : Window::PollEvents()) {
        Input::Inject(event);
        if (event.kind == WindowEvent::Kind::Closed) {
            FrameLoop::RequestQuit();
        } else if (event.kind == WindowEvent::Kind::Minimized) {
            FrameLoop::SetPaused(true);
        } else if (event.kind == WindowEvent::Kind::Restored) {
            FrameLoop::SetPaused(false);
        }
    }
}

}  // namespace

WindowLoop::WindowLoop(int width, int height) {
    QuitOnSignals();
    Window::Open("Pellbrook", width, height);
    Speakers::Open();
    Browser::SetLaunchesPrograms(true);
}

WindowLoop::~WindowLoop() {
    Speakers::Close();
    Window::Close();
}

void WindowLoop::Run() {
    SteadyClock::time_point lastFrame = SteadyClock::now();
    SteadyClock::time_point due = lastFrame;
    while (!FrameLoop::IsQuitRequested() && !wasSignalled) {
        std::this_thread::sleep_until(due);
        HandleWindowEvents();
        const SteadyClock::time_point now = SteadyClock::now();
        if (!FrameLoop::IsPaused()) {
            FrameLoop::Step(std::chrono::duration<float>(now - lastFrame).count());
        }
        // Moved on during a pause too, so after ten minimised seconds the next step covers one
        // frame's time and not ten seconds.
        lastFrame = now;
        // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
        due = std::max(due + SteadyClock::duration(std::chrono::seconds(1)) / Frame::TargetRate(), now);
    }
}
