#pragma once

#include "engine/base/Handles.h"

class LocalPlayer;

namespace Requirements {

/// What a requirement is tested against. Most callers pass none, which stands for the local player.
class RequirementContext : public Managed {
public:
    RequirementContext() = default;
    explicit RequirementContext(LocalPlayer* player);

    Ref<LocalPlayer> player;
};

/// The context's player, or else the local player. Null while there is neither, as on the first loading screen.
LocalPlayer* TestedPlayer(const RequirementContext* context = nullptr);

}  // namespace Requirements
