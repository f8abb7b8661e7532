#pragma once

/// The factor on everybody's walking speed.
namespace SpeedUp {

inline constexpr float MAX_SPEED = 10;

float Multiplier();
float InvMultiplier();
/// Held between 0 and MAX_SPEED.
void SetMultiplier(float value);
void SetMaxSpeed();
void Reset();

/// Halves go to the even neighbour.
int Multiply(int value);
int InvMultiply(int value);

}  // namespace SpeedUp
