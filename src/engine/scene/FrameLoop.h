#pragma once

#include <functional>

/// The places in a frame where the other parts of the engine do their work. One frame runs:
///   Arrivals, Input, starts, fixed steps, per-frame calls, tasks, Animation, late calls, Layout, Drawing,
///   end-of-frame tasks, destruction, FrameEnd and freeing. Scenes change before a frame begins.
enum class FrameStage { Arrivals, Input, Animation, Layout, Drawing, FrameEnd, Count };

/// Drives the scene. The window's loop, the headless driver and tests all call the same Step.
namespace FrameLoop {

/// Runs `work` at that stage of every frame until shutdown. A system usually adds itself when its PerRun state is made,
/// so that it costs nothing until it is used.
void Add(FrameStage stage, std::function<void()> work);

/// Runs `work` once the pause or quit hooks of all components have run, until shutdown.
void AddAfterPauseOrQuit(std::function<void()> work);

/// Runs one frame that comes `realSeconds` after the last.
void Step(float realSeconds = 1.0f / 60);

void SetPaused(bool paused);
bool IsPaused();

/// Asks whoever runs the loop to call Quit after this frame.
void RequestQuit();
bool IsQuitRequested();
bool IsQuitting();

/// Runs the quit hooks and destroys every object.
void Quit();

/// Frees all objects and drops all PerRun state. Without a Quit before it no hook runs, as when the process is killed.
void Shutdown();

}  // namespace FrameLoop
