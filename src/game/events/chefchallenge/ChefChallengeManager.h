#pragma once

#include <map>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/storage/StorageInterface.h"

class Building;
class ChallengeGroupResponseNode;
class ChefChallengeItem;
class ChefChallengeItemDescription;
class ChefChallengeLeaderboardCache;
class ChefChallengePendingPrizeItem;
class ChefChallengeServiceInterface;
class ChefChallengeTask;

/// Runs the chef challenge while the scene "main" lives. It puts up the prize tent and the challenge's TV set on every
/// world that is shown; on the player's own it waits for the unlock, starts a challenge when a window opens, keeps a
/// timer per slot that refills it, banners the tasks' progress, queues the level-ups, the qualification and the end,
/// and asks the server for the leaderboard. It is also what the HUD's heat slider shows: the level's heat of its
/// points.
///  - A challenge whose window closed while the game was away ends at the next start, before any new one.
///  - The end waits for the game-action queue, so no menu is open when it comes.
class ChefChallengeManager : public Utils::SingletonBehaviour<ChefChallengeManager>, public StorageInterface {
public:
    static constexpr int PRIZE_TENT_BUILDING_ID = 204020;
    static constexpr const char* TASK_IN_PROGRESS_NOTIFICATION =
        "UI/ChefChallenge/ChefChallengeTaskInProgressNotification";
    static constexpr const char* TASK_COMPLETE_NOTIFICATION = "UI/ChefChallenge/ChefChallengeTaskCompleteNotification";

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    /// The local player's item; null only without game data for it.
    ChefChallengeItem* chefChallengeItem() const;
    ChefChallengeItemDescription* chefChallengeItemDescription() const;
    static bool IsChefChallengeUnlocked();

    int GetCapacity() const override;
    int GetContainedCount() const override;

    /// Called only by the end's game action.
    void EndChefChallenge();
    void GetLeaderboard();
    void GetLeaderboardSnapshot(ChefChallengePendingPrizeItem* pendingPrizeItem);
    bool TryShowLevelUp();

    /// Null when the game data have no such building.
    static Building* CreatePrizeTentBuilding();
    static Building* CreateChefChallengeBuilding();

    /// For a test or the offline tools.
    void SetService(Ptr<ChefChallengeServiceInterface> service) { chefChallengeService = std::move(service); }

    Event<ChallengeGroupResponseNode*> getLeaderboardEvent;
    Event<ChallengeGroupResponseNode*, ChefChallengePendingPrizeItem*> getLeaderboardSnapshotEvent;

    Ref<ChefChallengeLeaderboardCache> leaderboardCache;

private:
    static Building* CreateBuilding(int buildingId);
    void OnLevelUpdated();
    void InitializeChefChallenge();
    void AddItemListeners();
    void RemoveItemListeners();
    void AddTaskListeners(ChefChallengeTask& task);
    void RemoveTaskListeners(ChefChallengeTask& task);
    void OnTaskReplaced(ChefChallengeTask* oldTask, ChefChallengeTask* newTask);
    void OnHeatChanged();
    void OnLeaderboardQualified();
    void OnTaskChanged(ChefChallengeTask* task);
    void OnTaskCountUpdated(ChefChallengeTask* task, int oldCount, int newCount);
    void RefreshTasks();
    void RefreshTask(ChefChallengeTask* task);
    void ClearCoroutines();
    void StartStartWait();
    void StartEndWait();

    Task WaitDateTimeToReplaceTask(Ptr<ChefChallengeTask> task, DateTime dateTimeToWait);
    Task WaitToStartChefChallenge();
    Task WaitToEndChefChallenge();

    std::map<int, TaskHandle> tasksCoroutine;
    Ptr<ChefChallengeServiceInterface> chefChallengeService;
    TaskHandle startWait;
    TaskHandle endWait;
    bool isWaitingForLevel = false;
};
