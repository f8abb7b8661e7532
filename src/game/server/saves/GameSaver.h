#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

/// Has the application controller save whenever nothing else has for a while.
class GameSaver : public Utils::SingletonBehaviour<GameSaver> {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    Task StartSaving();

    /// Seconds between saves.
    float frequencies = 180;
};
