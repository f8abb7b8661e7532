/*
 * Drives the event as a cycle of queued scripts and waiting tasks. On load it either resumes the
 * item the player holds or looks for an event to start. A start only queues a script; the item is
 * made later, when StartEvent is called. WaitForStop then runs until the expiry, removes the
 * building and queues the end script, but the item stays active until StopEvent drops it and looks
 * for the next event. Most steps branch on activeBingoEventItem, and its listeners have to come
 * off before it is cleared.
 */
#include "game/events/bingo/BingoEventManager.h"

#include <cstdlib>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/events/bingo/BingoEventBuilding.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventLeaderboardCache.h"
#include "game/events/bingo/BingoEventPendingPrize.h"
#include "game/events/bingo/BingoEventService.h"
#include "game/events/bingo/BingoScripts.h"
#include "game/events/bingo/menus/BingoEventLevelUpMenu.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/ScriptGameActions.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/server/ServerSettings.h"
#include "game/server/ServiceFactories.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/ground/FreeSpots.h"
#include "game/world/ground/GameGrid.h"

namespace {

bool IsOnOwnWorld() {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    return viewed && viewed->IsLocal();
}

/// The free spot of the unlocked land nearest the camera, where nothing stands in front of it, and the middle of that
/// edge rather than a corner.
std::optional<FreeSpots::Place> FindFreeSpot(Vec2Int size) {
    const GridRect& land = GameGrid::UnlockedBounds();
    // Spots are ranked by the sum of their coordinates first, then by distance from the diagonal
    // through the land's minimum corner. With that corner at (10, 10), the spots (12, 10) and (11,
    // 11) tie on 22, and their second values 2 and 0 favour (11, 11).
    return FreeSpots::FindPlace(size, std::nullopt, [&land](GridPosition spot) {
        return std::pair{spot.x + spot.y, std::abs((spot.x - land.XMin()) - (spot.y - land.YMin()))};
    });
}

}  // namespace

void BingoEventManager::OnCreated() {
    RegisterInstance();
    // A registered factory takes precedence over the default service.
    if (const auto& made = ServiceFactories::Get().bingoEvent) {
        bingoEventService = made();
    } else {
        bingoEventService = Make<BingoEventService>();
    }
    leaderboardCache = Object()->Add<BingoEventLeaderboardCache>();
}

void BingoEventManager::OnDestroyed() {
    RemoveInstance();
    // A manager destroyed while it waits for a level still has a subscription on the player, which
    // has to go so that no later level change reaches it. The player itself may already be gone.
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
    if (activeBingoEventItem) {
        RemoveItemListeners();
    }
}

BingoEventItemDescription* BingoEventManager::activeBingoEventItemDescription() const {
    return activeBingoEventItem ? activeBingoEventItem->bingoEventItemDescription() : nullptr;
}

BingoEventItemDescription* BingoEventManager::GetActiveBingoEventDescription() const {
    return bingoEventItemDescriptions.FindActive(NowUtc());
}

BingoEventItemDescription* BingoEventManager::GetNextBingoEventDescription(DateTime& time) const {
    return bingoEventItemDescriptions.FindNext(NowUtc(), time);
}

void BingoEventManager::OnStarted() {
    // On a friend's world this returns before the item is looked up, so activeBingoEventItem stays
    // empty and no wait is started.
    if (!IsOnOwnWorld()) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    activeBingoEventItem = player->FindItemWithType<BingoEventItem>();
    if (!activeBingoEventItem) {
        TryStartNextEvent();
        return;
    }
    // The event ran out while the town was not loaded. The item stays in activeBingoEventItem,
    // without building, wait or listeners, because StopEvent does nothing unless it is set.
    if (activeBingoEventItem->IsExpired(NowUtc())) {
        QueueEndScript();
        return;
    }
    TryCreateBingoEventBuilding();
    stopWait = StartTask(WaitForStop());
    AddItemListeners();
    // Points earned before this load raise no new update, so a level-up that is already due is
    // checked for once by hand.
    OnPointsUpdated();
}

void BingoEventManager::TryStartNextEvent() {
    if (BingoEventItemDescription* active = GetActiveBingoEventDescription()) {
        TryStartEvent(active);
    } else {
        // Any earlier wait is stopped first, so that two loops never look for the next event side
        // by side.
        nextEventWait.Stop();
        nextEventWait = StartTask(WaitForNextEvent());
    }
}

// Makes no item itself: it queues the start script, or waits for a level change when the
// requirements fail.
void BingoEventManager::TryStartEvent(BingoEventItemDescription* description) {
    if (!description->AreRequirementsSatisfied()) {
        WaitForLevelChange();
        return;
    }
    if (!activeBingoEventItem) {
        TryStartTutorial(ZarvoConstants::SCRIPT_BINGO_TUTORIAL);
    }
}

// False means either that the player already holds the script group or that there is no action
// queue. OnLeaderboardQualified relies on this to refresh the leaderboard directly when no script
// will run.
bool BingoEventManager::TryStartTutorial(int scriptGroup) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (player->FindItem(scriptGroup)) {
        return false;
    }
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<StartBingoEventScriptGameActionDescription>(scriptGroup));
        return true;
    }
    return false;
}

void BingoEventManager::WaitForLevelChange() {
    // Both TryStartEvent and WaitForNextEvent can get here, and the flag keeps the subscription
    // single.
    if (!isWaitingForLevel) {
        isWaitingForLevel = true;
        MainController::GetLocalPlayer()->LevelUpdated.Subscribe(this, &BingoEventManager::OnLevelUpdated);
    }
}

void BingoEventManager::OnLevelUpdated() {
    // The flag and the subscription are cleared before the retry, because the retry may call
    // WaitForLevelChange again. With the flag still set, that call would subscribe nothing and the
    // event would not be tried at later levels.
    isWaitingForLevel = false;
    MainController::GetLocalPlayer()->LevelUpdated.UnsubscribeAll(this);
    TryStartNextEvent();
}

void BingoEventManager::QueueEndScript() {
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<StartScriptGroupGameActionDescription>(ZarvoConstants::SCRIPT_BINGO_END));
    }
}

void BingoEventManager::StartEvent(BingoEventItemDescription* description) {
    // A second start during a running event is ignored; replacing the item would leave listeners
    // on the old one.
    if (!description || activeBingoEventItem) {
        return;
    }
    activeBingoEventItem = As<BingoEventItem>(description->CreateBingoEventItem());
    activeBingoEventItem->StartEvent(*MainController::GetLocalPlayer(), NowUtc());
    TryCreateBingoEventBuilding();
    stopWait.Stop();
    stopWait = StartTask(WaitForStop());
    AddItemListeners();
    // Fired last, so that subscribers find the item, the building and the stop wait already in
    // place.
    EventStartedEvent.Fire();
}

Task BingoEventManager::WaitForStop() {
    const Ptr<BingoEventItem> item = activeBingoEventItem;
    // An item with no expire time, or one already past it, skips the wait and goes straight to the
    // ending steps.
    if (const std::optional<DateTime> end = item->GetExpireTime(); end && *end > NowUtc()) {
        co_await DateTimeManager::WaitUntilDateTimeUtc(*end);
    }
    ScriptManager* scripts = ScriptManager::Instance();
    // A start or qualification script that is still active is skipped before the end script is
    // queued.
    if (scripts && (scripts->IsScriptActive(ZarvoConstants::SCRIPT_BINGO_TUTORIAL) ||
                    scripts->IsScriptActive(ZarvoConstants::SCRIPT_BINGO_QUALIFIED))) {
        scripts->SkipActiveScriptGroup(false);
    }
    RemoveBingoEventBuilding();
    // A first leaderboard refresh that is still pending would otherwise come after the event had
    // ended.
    refreshFirstLeaderboardCoroutine.Stop();
    QueueEndScript();
    EventExpiredEvent.Fire();
}

void BingoEventManager::StopEvent() {
    if (!activeBingoEventItem) {
        return;
    }
    // This reads activeBingoEventItem without a null check, so it has to run before the exchange
    // below empties it.
    RemoveItemListeners();
    // When the event is stopped before its expiry, a wait left running would later remove the
    // building and queue the end script again.
    stopWait.Stop();
    // The local pointer keeps the item alive for its own StopEvent, while the manager already
    // shows no running event.
    const Ptr<BingoEventItem> item = std::exchange(activeBingoEventItem, nullptr);
    item->StopEvent(NowUtc());
    RemoveBingoEventBuilding();
    EventStoppedEvent.Fire();
    // Comes after the item is cleared, since TryStartEvent queues the start script only when no
    // event is active.
    TryStartNextEvent();
}

// Looks up the next event afresh on each pass. For a start at 12:00 and a display duration of 3600
// seconds, the first pass waits until 11:00 and puts up the building; the second finds the display
// time reached, waits until 12:00 and tries the start.
Task BingoEventManager::WaitForNextEvent() {
    while (true) {
        DateTime start;
        BingoEventItemDescription* next = GetNextBingoEventDescription(start);
        if (!next) {
            co_return;
        }
        // The loop ends here rather than polling; OnLevelUpdated starts a new one through
        // TryStartNextEvent.
        if (!next->AreRequirementsSatisfied()) {
            WaitForLevelChange();
            co_return;
        }
        const DateTime comingSoon = start.AddSeconds(-next->comingSoonDisplayDuration);
        if (NowUtc() >= comingSoon) {
            TryCreateBingoEventBuilding();
            co_await DateTimeManager::WaitUntilDateTimeUtc(start);
        } else {
            co_await DateTimeManager::WaitUntilDateTimeUtc(comingSoon);
            TryCreateBingoEventBuilding();
        }
        if (next->times->GetActiveTime(NowUtc())) {
            TryStartEvent(next);
            co_return;
        }
    }
}

// Serves both looks: the coming-soon phase creates the building, and StartEvent calls this again
// to refresh the same one. If placing it fails, the reference stays null and the next call tries
// again.
void BingoEventManager::TryCreateBingoEventBuilding() {
    if (!bingoEventBuilding) {
        auto* description =
            DescriptionDatabase::FindDescription<BuildingItemDescription>(ZarvoConstants::BINGO_EVENT_BUILDING_ID);
        if (!description || !GameGrid::Instance()) {
            return;
        }
        const Ptr<Item::BuildingItem> item = description->CreateBuildingItem();
        item->SetOwner(MainController::GetCurrentlyViewedPlayer());
        Building* building = FreeSpots::PutOnMap(*item, FindFreeSpot(description->Size()));
        bingoEventBuilding = building ? building->Object()->GetInChildren<BingoEventBuilding>() : nullptr;
    }
    if (bingoEventBuilding) {
        bingoEventBuilding->RefreshBuilding();
    }
}

void BingoEventManager::RemoveBingoEventBuilding() {
    if (bingoEventBuilding) {
        Destroy(bingoEventBuilding->Object());
        // Cleared at once, so that the next event creates a new building instead of refreshing the
        // destroyed one.
        bingoEventBuilding = nullptr;
    }
}

void BingoEventManager::AddItemListeners() {
    activeBingoEventItem->LeaderboardQualifiedEvent.Subscribe(this, &BingoEventManager::OnLeaderboardQualified);
    activeBingoEventItem->PointsUpdatedEvent.Subscribe(this, &BingoEventManager::OnPointsUpdated);
}

void BingoEventManager::RemoveItemListeners() {
    activeBingoEventItem->LeaderboardQualifiedEvent.UnsubscribeAll(this);
    activeBingoEventItem->PointsUpdatedEvent.UnsubscribeAll(this);
}

void BingoEventManager::OnPointsUpdated() {
    if (activeBingoEventItem && activeBingoEventItem->CanLevelUp()) {
        BingoEventLevelUpMenu::TryQueueCreate();
    }
}

void BingoEventManager::OnLeaderboardQualified() {
    if (!TryStartTutorial(ZarvoConstants::SCRIPT_BINGO_QUALIFIED)) {
        refreshFirstLeaderboardCoroutine.Stop();
        refreshFirstLeaderboardCoroutine = StartTask(RefreshFirstLeaderboard());
    }
}

Task BingoEventManager::RefreshFirstLeaderboard() {
    // The wait begins at the moment of qualifying, and a repeated call from OnLeaderboardQualified
    // restarts it. The cache is tested only afterwards, because it may go away during the wait.
    co_await DateTimeManager::WaitUntilDateTimeUtc(
        NowUtc().AddSeconds(ServerSettings().pollFirstBingoEventGroupDuration));
    if (leaderboardCache) {
        leaderboardCache->Refresh();
    }
}

void BingoEventManager::GetLeaderboard() {
    // The answer may arrive after the manager is destroyed; the captured reference then tests
    // false and the answer is dropped.
    bingoEventService->GetBingoGroup([self = Ref<BingoEventManager>(this)](BingoGroupResponseNode* answer) {
        if (self) {
            self->getLeaderboardEvent.Fire(answer);
        }
    });
}

void BingoEventManager::GetLeaderboardSnapshot(BingoEventPendingPrizeItem* pendingPrizeItem) {
    // An owning pointer goes into the callback, so the prize lives until the answer arrives and
    // can be handed on with it.
    const Ptr<BingoEventPendingPrizeItem> prize = pendingPrizeItem;
    bingoEventService->GetBingoGroupSnapshot(
        prize->bingoEventId, Utils::JsonSaveUtils::WriteDateTime(prize->startTime),
        [self = Ref<BingoEventManager>(this), prize](BingoGroupResponseNode* answer) {
            if (self) {
                self->getLeaderboardSnapshotEvent.Fire(answer, prize.Get());
            }
        });
}
