#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/TimeSpan.h"
#include "game/events/chefchallenge/ChefChallengeTask.h"
#include "game/items/BaseItem.h"

class BucketLootDescription;
class ChefChallengeItemDescription;
class ChefChallengeTaskDescription;
class EventLevelDescription;
class MysteryBoxItem;

using ChefChallengeTasks = std::vector<Ptr<ChefChallengeTask>>;

/// The player's whole state of the chef challenge: when the current one started, the heat of its level, the level,
/// the task slots and the boxes that pay the level-ups. It stays with the player between challenges, keeping its heat
/// and level until the next start.
///  - A challenge counts only while the frame that was open at its start lasts; a missing frame counts as ended.
///  - A slot may stay empty for a while when the game data offer no task for it; the next start or replacement fills
///    it again.
class ChefChallengeItem : public Item::BaseItem {
public:
    explicit ChefChallengeItem(ItemDescription* description);

    ChefChallengeItemDescription* chefChallengeItemDescription() const;

    int HeatPoints() const { return heatPoints; }
    /// Raises HeatPointsUpdatedEvent when the value changes, and LeaderboardQualifiedEvent on reaching the threshold.
    void SetHeatPoints(int value);
    int Level() const { return level; }
    EventLevelDescription* LevelDescription() const { return levelDescription; }
    DateTime StartTime() const { return startTime; }
    const ChefChallengeTasks& Tasks() const { return tasks; }
    /// The year and week of the start, as analytics know the challenge.
    std::string ChallengeIdString() const;

    int GetCumulativeHeatPoints() const;
    bool IsEligibleForLeaderboard() const;
    bool CanLevelUp() const;
    bool HasStarted() const;
    std::optional<DateTime> GetExpireTime() const;
    bool IsExpired(DateTime now) const;
    bool IsActive(DateTime now) const;
    std::optional<TimeSpan> GetTimeLeftInTimeSpan(DateTime now) const;
    float GetTimeLeft(DateTime now) const;
    float GetTimeLeftInHours(DateTime now) const;
    std::optional<float> GetTimeLeftBeforeNextChallenge(DateTime now) const;
    /// Null while the slot is empty.
    ChefChallengeTask* GetTaskBySlotId(int slotId) const;

    void Start(DateTime now);
    void End();
    void CreateInitialTasks(DateTime now);
    /// Null, with a log line and nothing journalled, when no task can be made for the slot now.
    ChefChallengeTask* CreateTask(int slotId, DateTime now, ChefChallengeTask* taskToReplace);
    ChefChallengeTaskDescription* PickRandomAvailableTaskDescription(DateTime now);
    /// False, keeping the old task, when it may not be removed yet, the challenge is over or no new task can be made.
    bool TryReplaceTask(ChefChallengeTask* taskToReplace, DateTime now);
    void NotifyTaskAction(ChefChallengeTaskAction action, DateTime now, const ChefChallengeTaskArguments& args = {});
    bool TryLevelUp(DateTime now, LootRewards& lootRewards);
    LootRewards ClaimNextMysteryBoxRewards(int mysteryBoxId, DateTime now, BucketLootDescription*& bucket);
    /// Null when the game data have no such box.
    MysteryBoxItem* GetOrCreateMysteryBoxItem(int itemId);
    void CreatePendingPrizeItem();

    Event<> EndEvent;
    Event<> HeatPointsUpdatedEvent;
    Event<> LevelUpEvent;
    Event<> StartEvent;
    Event<> LeaderboardQualifiedEvent;
    Event<ChefChallengeTask*> TaskCreatedEvent;
    Event<ChefChallengeTask*, ChefChallengeTask*> TaskReplacedEvent;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    DateTime startTime;
    ChefChallengeTasks tasks;
    std::vector<Ptr<MysteryBoxItem>> mysteryBoxItems;
    int heatPoints = 0;
    Ptr<EventLevelDescription> levelDescription;
    int level = 0;
};
