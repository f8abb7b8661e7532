#pragma once

#include "engine/base/Math.h"

class SceneObject;

/// Shakes what cameras show. A camera is moved only while the frame is drawn, so game code never sees it out of place.
namespace CameraShake {

struct Settings {
    /// Swings to and fro.
    int shakes = 3;
    /// Per axis of the camera, times `distance`.
    Vec3 amount{1, 1, 1};
    /// Degrees.
    Vec3 rotation{2, 0.5f, 1};
    float distance = 0.02f;
    /// Radians of a swing each second.
    float speed = 50;
    /// The share of its strength that each swing loses.
    float decay = 0.5f;
    bool realTime = false;
};

/// Shakes the main camera. Shakes that overlap add up.
void Start(const Settings& settings);
bool IsShaking();

/// Moves and turns a camera's object, in world space, for the drawing of this frame only. Calls add up.
void Nudge(SceneObject& camera, Vec3 offset, Quat turn = {1, 0, 0, 0});

}  // namespace CameraShake
