#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

/// Applies the player's music and sound switches to the audio channels.
class SettingManager : public Utils::SingletonBehaviour<SettingManager> {
public:
    void SetMusic(bool on);
    /// Every channel but the music's.
    void SetSound(bool on);

    void OnStarted() override;
};
