#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "game/world/cameras/CameraBehaviour.h"

class ClipPlayer;

/// Flies the camera along an authored animation, until another controller is enabled.
class FollowAnimationCamera : public CameraBehaviour {
public:
    /// Follows the first animated object of that template. With `relativePosition` it plays from where the camera is.
    void FollowAnimation(std::string_view name, bool relativePosition);
    bool IsPlaying() const;

    void OnLateFrame() override;
    void OnDisabled() override;

private:
    Ref<SceneObject> animationObject;
    Ref<ClipPlayer> followAnimation;
};

/// Keeps the camera at an offset from an actor, and switches itself off when that is gone.
class FollowGameActorCamera : public CameraBehaviour {
public:
    void FollowGameActor(const Component& actor);

    void DeclareFields(Fields& fields) override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    Vec3 positionOffset{-68, 60, -68};
    Ref<SceneObject> targetGameActorTransform;
};
