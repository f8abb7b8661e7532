/*
 * Two controllers that place the camera in the late frame, one from an animated object, the other
 * from an actor. Each gets its target first and is then enabled; being disabled drops the target,
 * so it has to be given again before the next use.
 */
#include "game/world/cameras/FollowCameras.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "game/foundation/utils/SceneObjectUtils.h"

void FollowAnimationCamera::FollowAnimation(std::string_view name, bool relativePosition) {
    // Clears away the container of an earlier animation that was not ended by OnDisabled.
    Destroy(animationObject);
    animationObject = SceneObject::Create("CameraAnimationContainer");
    Utils::SceneObjectUtils::InstantiateSceneObject(name, animationObject);
    followAnimation = animationObject->GetInChildren<ClipPlayer>();
    if (relativePosition) {
        // Moves the container, so the whole animation shifts with it and keeps its own motion
        // inside.
        animationObject->SetPosition(Object()->Position());
    }
    SetEnabled(true);
}

bool FollowAnimationCamera::IsPlaying() const {
    return followAnimation && followAnimation->IsPlaying();
}

void FollowAnimationCamera::OnLateFrame() {
    if (followAnimation) {
        Object()->SetPosition(followAnimation->Object()->Position());
        Object()->SetRotation(followAnimation->Object()->Rotation());
    }
}

void FollowAnimationCamera::OnDisabled() {
    Destroy(animationObject);
    animationObject = nullptr;
    followAnimation = nullptr;
}

void FollowGameActorCamera::DeclareFields(Fields& fields) {
    fields.Add("positionOffset", positionOffset);
}

void FollowGameActorCamera::FollowGameActor(const Component& actor) {
    targetGameActorTransform = actor.Object();
    SetEnabled(true);
}

void FollowGameActorCamera::OnLateFrame() {
    if (!targetGameActorTransform) {
        // Leads to OnDisabled, like any other way of switching this off.
        SetEnabled(false);
        return;
    }
    // Only the position follows. With the usual offset, an actor at (10, 0, 20) puts the camera at
    // (-58, 60, -48).
    Object()->SetPosition(targetGameActorTransform->Position() + positionOffset);
}

void FollowGameActorCamera::OnDisabled() {
    targetGameActorTransform = nullptr;
}
