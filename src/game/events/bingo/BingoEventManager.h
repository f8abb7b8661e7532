#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/gamedata/time/TimedDescriptions.h"

class BingoEventBuilding;
class BingoEventItem;
class BingoEventItemDescription;
class BingoEventLeaderboardCache;
class BingoEventPendingPrizeItem;
class BingoEventServiceInterface;
class BingoGroupResponseNode;

/// Runs the bingo event on the player's own world: which event is active, the wait for the next one, the event
/// building's two looks, the start through its script, the end through the end script and menu, and the two
/// leaderboard requests. It does nothing on a friend's world.
///  - An event whose requirements fail is tried again at each change of the player's level.
///  - A start script that the player already holds is not queued again before the next load of the town.
class BingoEventManager : public Utils::SingletonBehaviour<BingoEventManager> {
public:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    BingoEventItemDescription* activeBingoEventItemDescription() const;
    /// Null when none is active now.
    BingoEventItemDescription* GetActiveBingoEventDescription() const;
    /// The event with the earliest upcoming start, the first listed on a tie; null and the largest date when none.
    BingoEventItemDescription* GetNextBingoEventDescription(DateTime& time) const;

    void StartEvent(BingoEventItemDescription* description);
    void StopEvent();

    void GetLeaderboard();
    void GetLeaderboardSnapshot(BingoEventPendingPrizeItem* pendingPrizeItem);

    /// For a test or the offline tools.
    void SetService(Ptr<BingoEventServiceInterface> service) { bingoEventService = std::move(service); }

    Event<> EventStartedEvent;
    Event<> EventStoppedEvent;
    Event<> EventExpiredEvent;
    Event<BingoGroupResponseNode*> getLeaderboardEvent;
    Event<BingoGroupResponseNode*, BingoEventPendingPrizeItem*> getLeaderboardSnapshotEvent;

    Ptr<BingoEventItem> activeBingoEventItem;
    Ref<BingoEventLeaderboardCache> leaderboardCache;
    Ref<BingoEventBuilding> bingoEventBuilding;

private:
    void TryStartNextEvent();
    void TryStartEvent(BingoEventItemDescription* description);
    bool TryStartTutorial(int scriptGroup);
    void WaitForLevelChange();
    void OnLevelUpdated();
    void QueueEndScript();
    void TryCreateBingoEventBuilding();
    void RemoveBingoEventBuilding();
    void AddItemListeners();
    void RemoveItemListeners();
    void OnPointsUpdated();
    void OnLeaderboardQualified();

    Task WaitForStop();
    Task WaitForNextEvent();
    Task RefreshFirstLeaderboard();

    Ptr<BingoEventServiceInterface> bingoEventService;
    TaskHandle stopWait;
    TaskHandle nextEventWait;
    TaskHandle refreshFirstLeaderboardCoroutine;
    TimedDescriptionCache<BingoEventItemDescription> bingoEventItemDescriptions;
    bool isWaitingForLevel = false;
};
