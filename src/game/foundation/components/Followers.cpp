/*
 * These components renew their object's position or rotation every frame from a target, a camera
 * or fixed angles. Those that copy or hold a rotation work in OnLateFrame, the two that face a
 * direction in OnFrame. Rotations all pass through TurnIfNeeded, which leaves out changes too
 * small to matter.
 */
#include "game/foundation/components/Followers.h"

#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "game/world/cameras/CameraUtils.h"

namespace {

/// An object that is left alone can rest in the renderer's batches.
void TurnIfNeeded(SceneObject* object, Quat rotation) {
    constexpr float kTolerance = 1e-5f;
    const Quat current = object->Rotation();
    // A quaternion and its negative are the same rotation, so the sum is tested as well: for q and
    // -q the difference has length 2 but the sum 0, and the object is left alone.
    if (glm::length(current - rotation) > kTolerance && glm::length(current + rotation) > kTolerance) {
        object->SetRotation(rotation);
    }
}

}  // namespace

void Follow::DeclareFields(Fields& fields) {
    fields.Add("targetTransform", targetTransform);
    fields.Add("followRotation", followRotation);
}

void Follow::OnLateFrame() {
    if (!targetTransform) {
        return;
    }
    Object()->SetPosition(targetTransform->Position());
    if (followRotation) {
        TurnIfNeeded(Object(), targetTransform->Rotation());
    }
}

void FollowRotation::DeclareFields(Fields& fields) {
    fields.Add("targetTransform", targetTransform);
}

void FollowRotation::OnStarted() {
    if (targetTransform) {
        offset = Object()->LocalRotation() * glm::inverse(targetTransform->LocalRotation());
    }
}

void FollowRotation::OnLateFrame() {
    if (targetTransform) {
        TurnIfNeeded(Object(), targetTransform->Rotation() * offset);
    }
}

void RetainRotation::DeclareFields(Fields& fields) {
    fields.Add("rotationAngles", rotationAngles);
}

void RetainRotation::OnLateFrame() {
    // Rebuilt from the angles each time, so a new value shows on the next late frame.
    TurnIfNeeded(Object(), FromEuler(rotationAngles));
}

void AlwaysFaceForward::OnStarted() {
    // Looked up once, by the layer at the start. With no camera for that layer the object is never
    // turned.
    if (const Camera* found = Utils::CameraUtils::GetCameraForLayer(Object()->Layer())) {
        camera = found->Object();
    }
}

void AlwaysFaceForward::OnFrame() {
    if (camera) {
        TurnIfNeeded(Object(), LookRotation(-camera->Forward()));
    }
}

void AlwaysFaceUp::OnFrame() {
    // Rebuilding the rotation from the forward axis alone drops any roll about it.
    TurnIfNeeded(Object(), LookRotation(Object()->Forward()));
}
