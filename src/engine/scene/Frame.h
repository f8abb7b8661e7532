#pragma once

#include <cstdint>

/// The current frame's number and times, in seconds since the engine started. They hold still during a frame.
namespace Frame {

std::int64_t Number();

/// Game time, which follows the time scale.
float Time();
double PreciseTime();
/// The game time since the last frame. Never 0, and at most a second after a stall.
float Delta();

float RealTime();
double PreciseRealTime();
/// The unscaled time since the last frame. Never 0.
float RealDelta();

float TimeScale();
void SetTimeScale(float scale);

/// The game time between two fixed steps.
float FixedStep();
void SetFixedStep(float seconds);

/// The frames a second that the main loop keeps to.
int TargetRate();
void SetTargetRate(int framesPerSecond);

}  // namespace Frame
