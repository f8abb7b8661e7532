#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Gives the camera on its object an off-centre frustum, by its edges on the near plane.
class CustomCameraProjectionMatrix : public Component {
public:
    void UpdateProjectionMatrix(Camera& camera) const;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    float left = -0.1f;
    float right = 0.1f;
    float bottom = -0.1f;
    float top = 0.1f;
};

/// Only marks an object.
class FrustumProjection : public Component {};
