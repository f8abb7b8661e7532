/*
 * Casts the main camera's view onto a mathematical plane in each late frame; without a camera or a
 * hit, the object stays put.
 */
#include "game/world/cameras/FollowCameraFocus.h"

#include "engine/scene/SceneObject.h"
#include "game/world/cameras/GameCamera.h"

void FollowCameraFocus::OnLateFrame() {
    const SceneObject* camera = GameCamera::Transform();
    if (!camera) {
        return;
    }
    const Ray view{camera->Position(), camera->Forward()};
    if (const std::optional<float> distance = Plane().Cast(view)) {
        Object()->SetPosition(view.PointAt(*distance));
    }
}
