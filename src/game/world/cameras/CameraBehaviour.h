#pragma once

#include "engine/scene/Component.h"

/// Moves the camera that it sits on. Enabling one disables the others there.
class CameraBehaviour : public Component {
public:
    void OnEnabled() override;
};
