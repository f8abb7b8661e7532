#pragma once

#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"

/// Starts, once each, the persisted script groups that the game data marks `triggerWithExp`, as soon as the player's
/// experience lets them start. The queued action checks again before it plays.
class PartnershipManager : public Utils::SingletonBehaviour<PartnershipManager> {
public:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnExpUpdated();
    static void QueueStart(int scriptId);

    /// Those that could not start yet.
    std::vector<int> expTriggeredScriptIdsToStart;
};
