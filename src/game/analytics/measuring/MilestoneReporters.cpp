/*
 * Passes the player's progress on to two recorders: the level as an analytics state, and new
 * levels and completed quests as playtest events. Both classes listen to the local player's
 * LevelUpdated, and subscribe to nothing if there is no player when they start.
 */
#include "game/analytics/measuring/MilestoneReporters.h"

#include <fmt/format.h>

#include "game/analytics/providers/AnalyticsManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "sdk/reporting/PlaytestRecorder.h"

std::string LevelAnalyticsStateManager::GetLevelState(int level) {
    // Levels below the first group each get their own state, padded to three digits, so a level 7
    // there ends in 007.
    if (level < GROUP_START_LEVEL) {
        return fmt::format("{}{:03}", LEVEL_STATE_PREFIX, level);
    }
    // Steps back to the first level of the group. If groups began at 50 and held 10 levels, level
    // 67 would give 67 - 17 % 10 = 60, and the state would end in 60_69.
    const int first = level - (level - GROUP_START_LEVEL) % GROUP_LEVEL_AMOUNT;
    return fmt::format("{}{}_{}", LEVEL_STATE_PREFIX, first, first + GROUP_LEVEL_AMOUNT - 1);
}

void LevelAnalyticsStateManager::SetCurrentLevelState() {
    AnalyticsManager::SetState(GetLevelState(MainController::GetLocalPlayer()->LevelNumber()));
}

void LevelAnalyticsStateManager::OnEnabled() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Subscribe(this, &LevelAnalyticsStateManager::SetCurrentLevelState);
    }
}

void LevelAnalyticsStateManager::OnDisabled() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
}

void PlaytestRecorderEventManager::TrackEvent(const std::string& text) {
    PlaytestRecorder::Current().TrackEvent(text);
}

void PlaytestRecorderEventManager::OnStarted() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    player->LevelUpdated.Subscribe(this, &PlaytestRecorderEventManager::OnLevelUpdated);
    if (QuestItem* quests = player->GetQuestItem()) {
        // QuestStartedEvent is subscribed to only below, so quests already active have to be
        // followed here or their completion would go unrecorded.
        for (Quest* quest : quests->GetActiveQuests()) {
            Follow(quest);
        }
        quests->QuestStartedEvent.Subscribe(this, &PlaytestRecorderEventManager::Follow);
    }
}

void PlaytestRecorderEventManager::OnLevelUpdated() {
    TrackEvent(fmt::format("Reached Level {}", MainController::GetLocalPlayer()->LevelNumber()));
}

void PlaytestRecorderEventManager::Follow(Quest* quest) {
    quest->CompleteEvent.Subscribe(this, &PlaytestRecorderEventManager::OnQuestCompleted);
}

void PlaytestRecorderEventManager::OnQuestCompleted(Quest* quest) {
    TrackEvent("Quest completed: " + quest->description->Name());
}
