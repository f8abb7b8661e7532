#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

/// Keeps its object on the point of the ground that the main camera looks at.
class FollowCameraFocus : public Utils::SingletonBehaviour<FollowCameraFocus> {
public:
    void OnLateFrame() override;
};
