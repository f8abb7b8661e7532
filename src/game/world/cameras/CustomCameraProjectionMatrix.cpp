/*
 * Replaces the frustum of the camera on the same object once, on creation; whoever changes the
 * camera's projection later has to call UpdateProjectionMatrix to get this one back.
 */
#include "game/world/cameras/CustomCameraProjectionMatrix.h"

#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"

void CustomCameraProjectionMatrix::DeclareFields(Fields& fields) {
    fields.Add("left", left);
    fields.Add("right", right);
    fields.Add("bottom", bottom);
    fields.Add("top", top);
}

void CustomCameraProjectionMatrix::OnCreated() {
    if (Camera* camera = Object()->Get<Camera>()) {
        UpdateProjectionMatrix(*camera);
    }
}

void CustomCameraProjectionMatrix::UpdateProjectionMatrix(Camera& camera) const {
    camera.SetFrustum(left, right, bottom, top);
}
