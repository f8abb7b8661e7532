#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

/// Starts the guided tour when the player arrives in a character's world.
class VisitNpcManager : public Utils::SingletonBehaviour<VisitNpcManager> {
public:
    void OnCreated() override;
};
