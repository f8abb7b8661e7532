#pragma once

#include <string>

#include "engine/base/Text.h"
#include "game/foundation/utils/SingletonBehaviour.h"

/// Reports, once, the local notification from which the player came back to the game.
class NotificationLaunchEventAndroidManager : public Utils::SingletonBehaviour<NotificationLaunchEventAndroidManager> {
public:
    void OnPauseChanged(bool paused) override;

private:
    bool TrySendAnalyticsEvent(const std::string& data);

    OptionalText lastLocalId;
};
