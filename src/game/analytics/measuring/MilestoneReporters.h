#pragma once

#include <string>

#include "game/foundation/utils/SingletonBehaviour.h"

class Quest;

/// Tells the analytics providers which band of levels the player is in. A script may switch it off.
class LevelAnalyticsStateManager : public Utils::SingletonBehaviour<LevelAnalyticsStateManager> {
public:
    static constexpr const char* LEVEL_STATE_PREFIX = "Level ";
    static constexpr int GROUP_START_LEVEL = 101;
    static constexpr int GROUP_LEVEL_AMOUNT = 10;

    static std::string GetLevelState(int level);
    void SetCurrentLevelState();

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Marks levels and finished quests in a play-test's recording.
class PlaytestRecorderEventManager : public Component {
public:
    static void TrackEvent(const std::string& text);

    void OnStarted() override;

private:
    void OnLevelUpdated();
    void Follow(Quest* quest);
    void OnQuestCompleted(Quest* quest);
};
