#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

class LocalPlayer;

/// Queues the level-up menu whenever the player, in his own world, has earned a level.
class PlayerLevelManager : public Utils::SingletonBehaviour<PlayerLevelManager> {
public:
    void OnStarted() override;
    void OnDestroyed() override;

    void TryToLevelUp();

private:
    Ref<LocalPlayer> player;
};
