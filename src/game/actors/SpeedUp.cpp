/*
 * Keeps one shared speed factor, which ActorActionMove multiplies into a walk's speed when the
 * walk starts.
 */
#include "game/actors/SpeedUp.h"

#include <limits>

#include "engine/base/Math.h"
#include "engine/base/PerRun.h"

namespace SpeedUp {
namespace {

struct State {
    float multiplier = 1;
};

}  // namespace

float Multiplier() {
    return PerRun<State>().multiplier;
}

float InvMultiplier() {
    // A multiplier of 4 gives 0.25; one of 0 gives infinity instead of dividing by zero.
    return Multiplier() > 0 ? 1 / Multiplier() : std::numeric_limits<float>::infinity();
}

void SetMultiplier(float value) {
    PerRun<State>().multiplier = Clamp(value, 0.0f, MAX_SPEED);
}

void SetMaxSpeed() {
    SetMultiplier(MAX_SPEED);
}

void Reset() {
    SetMultiplier(1);
}

// At a multiplier of 2.5, a value of 5 gives 12.5 and so 12.
int Multiply(int value) {
    return RoundToInt(Multiplier() * static_cast<float>(value));
}

int InvMultiply(int value) {
    return RoundToInt(InvMultiplier() * static_cast<float>(value));
}

}  // namespace SpeedUp
