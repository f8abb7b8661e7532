/*
 * Carries a challenge from unlock to end and round again. Once unlocked, the manager runs either a
 * start wait or an end wait; the start wait hands over to the end wait, which queues an action
 * that calls EndChefChallenge, and that begins the start wait again. Beside them RefreshTask gives
 * a slot at most one timer, chosen from the state of its task. The state itself lives in the
 * player's item, whose events bring changes back here, so each subscription has to be undone when
 * a task is replaced, the challenge ends or the manager goes.
 */
#include "game/events/chefchallenge/ChefChallengeManager.h"

#include <cmath>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeLeaderboardCache.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/events/chefchallenge/ChefChallengeScripts.h"
#include "game/events/chefchallenge/ChefChallengeService.h"
#include "game/events/chefchallenge/menus/ChefChallengeSmallMenus.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/ScriptGameActions.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/server/ServiceFactories.h"
#include "game/ui/notifications/SlidingNotification.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

bool IsOnOwnWorld() {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    return viewed && viewed->IsLocal();
}

// Without a queue the action is dropped. For the end this is made good later: the item still
// counts as started, so the next InitializeChefChallenge queues the end again.
void QueueAction(Ptr<GameActionDescription> action) {
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(std::move(action));
    }
}

}  // namespace

void ChefChallengeManager::OnCreated() {
    RegisterInstance();
    if (const auto& made = ServiceFactories::Get().chefChallenge) {
        chefChallengeService = made();
    } else {
        chefChallengeService = Make<ChefChallengeService>();
    }
    leaderboardCache = Object()->Add<ChefChallengeLeaderboardCache>();
}

void ChefChallengeManager::OnDestroyed() {
    // Done whether or not the unlock was still awaited, because the player may live on after the
    // manager.
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
    RemoveItemListeners();
    // The tasks outlive the scene with the player's item, so they must not call a manager that is gone.
    if (ChefChallengeItem* item = chefChallengeItem()) {
        for (ChefChallengeTask* task : item->Tasks()) {
            RemoveTaskListeners(*task);
        }
    }
    RemoveInstance();
}

ChefChallengeItem* ChefChallengeManager::chefChallengeItem() const {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->GetChefChallengeItem() : nullptr;
}

ChefChallengeItemDescription* ChefChallengeManager::chefChallengeItemDescription() const {
    const ChefChallengeItem* item = chefChallengeItem();
    return item ? item->chefChallengeItemDescription() : nullptr;
}

// Looks the description up by its id and not through the player's item. Without game data the
// challenge counts as locked.
bool ChefChallengeManager::IsChefChallengeUnlocked() {
    const auto* description =
        DescriptionDatabase::FindDescription<ChefChallengeItemDescription>(ZarvoConstants::CHEF_CHALLENGE_ID);
    return description && description->AreRequirementsSatisfied();
}

// Forms a pair with GetContainedCount: a level of 50 points with 20 heat reads as 20 of 50.
// Without an item or a level the capacity is 0, so a caller that divides by it must allow for
// that.
int ChefChallengeManager::GetCapacity() const {
    const ChefChallengeItem* item = chefChallengeItem();
    return item && item->LevelDescription() ? item->LevelDescription()->points : 0;
}

int ChefChallengeManager::GetContainedCount() const {
    const ChefChallengeItem* item = chefChallengeItem();
    return item ? item->HeatPoints() : 0;
}

Building* ChefChallengeManager::CreateBuilding(int buildingId) {
    auto* description = DescriptionDatabase::FindDescription<BuildingItemDescription>(buildingId);
    const LayoutManager* layouts = LayoutManager::Instance();
    if (!description || !layouts) {
        return nullptr;
    }
    // The item is not the player's: the building is placed anew at every start.
    const Ptr<Item::BuildingItem> item = description->CreateBuildingItem();
    // The owner is the player whose world is on view, who need not be the local one.
    item->SetOwner(MainController::GetCurrentlyViewedPlayer());
    return item->CreateBuildingOnMap(/*updatePathFinding=*/true, layouts->ActiveLayoutId());
}

Building* ChefChallengeManager::CreatePrizeTentBuilding() {
    return CreateBuilding(PRIZE_TENT_BUILDING_ID);
}

Building* ChefChallengeManager::CreateChefChallengeBuilding() {
    return CreateBuilding(ZarvoConstants::CHEF_CHALLENGE_BUILDING_ID);
}

void ChefChallengeManager::OnStarted() {
    CreatePrizeTentBuilding();
    CreateChefChallengeBuilding();
    if (!IsOnOwnWorld() || !chefChallengeItem()) {
        return;
    }
    if (IsChefChallengeUnlocked()) {
        InitializeChefChallenge();
        return;
    }
    isWaitingForLevel = true;
    // The unlock is tested again at every level change until OnLevelUpdated finds it satisfied.
    MainController::GetLocalPlayer()->LevelUpdated.Subscribe(this, &ChefChallengeManager::OnLevelUpdated);
}

void ChefChallengeManager::OnLevelUpdated() {
    if (!IsChefChallengeUnlocked()) {
        return;
    }
    isWaitingForLevel = false;
    // Unsubscribing comes before the set-up, so that later levels do not run
    // InitializeChefChallenge again.
    MainController::GetLocalPlayer()->LevelUpdated.UnsubscribeAll(this);
    InitializeChefChallenge();
}

// Picks up from the state of the item, which must exist. A running challenge gets its listeners,
// slot timers and end wait. One that expired meanwhile gets no listeners or timers, only the end
// wait, which then queues the end without sleeping. One that has not started waits for a window.
void ChefChallengeManager::InitializeChefChallenge() {
    ChefChallengeItem* item = chefChallengeItem();
    if (item->HasStarted()) {
        if (!item->IsExpired(NowUtc())) {
            AddItemListeners();
            RefreshTasks();
        }
        // Tried before the end wait starts, so a level-up still owed gets its turn ahead of the
        // end of an expired challenge.
        ChefChallengeLevelUpMenu::TryQueueCreate();
        StartEndWait();
    } else {
        StartStartWait();
    }
    if (ScriptManager* scripts = ScriptManager::Instance()) {
        scripts->TryStartPersistedScriptGroup(ZarvoConstants::SCRIPT_CHEF_CHALLENGE_TUTORIAL);
    }
}

void ChefChallengeManager::AddItemListeners() {
    ChefChallengeItem* item = chefChallengeItem();
    // Clearing first keeps one subscription per event however often this runs; a second would
    // handle every heat change twice.
    RemoveItemListeners();
    item->TaskReplacedEvent.Subscribe(this, &ChefChallengeManager::OnTaskReplaced);
    item->HeatPointsUpdatedEvent.Subscribe(this, &ChefChallengeManager::OnHeatChanged);
    // A level-up changes the level's points, which GetCapacity reports, so the slider needs the
    // same refresh as for new heat.
    item->LevelUpEvent.Subscribe(this, &ChefChallengeManager::OnHeatChanged);
    item->LeaderboardQualifiedEvent.Subscribe(this, &ChefChallengeManager::OnLeaderboardQualified);
}

void ChefChallengeManager::RemoveItemListeners() {
    if (ChefChallengeItem* item = chefChallengeItem()) {
        item->TaskReplacedEvent.UnsubscribeAll(this);
        item->HeatPointsUpdatedEvent.UnsubscribeAll(this);
        item->LevelUpEvent.UnsubscribeAll(this);
        item->LeaderboardQualifiedEvent.UnsubscribeAll(this);
    }
}

void ChefChallengeManager::AddTaskListeners(ChefChallengeTask& task) {
    task.CompleteEvent.Subscribe(this, &ChefChallengeManager::OnTaskChanged);
    task.DiscardEvent.Subscribe(this, &ChefChallengeManager::OnTaskChanged);
    task.CountUpdatedEvent.Subscribe(this, &ChefChallengeManager::OnTaskCountUpdated);
}

void ChefChallengeManager::RemoveTaskListeners(ChefChallengeTask& task) {
    task.CompleteEvent.UnsubscribeAll(this);
    task.DiscardEvent.UnsubscribeAll(this);
    task.CountUpdatedEvent.UnsubscribeAll(this);
}

void ChefChallengeManager::OnTaskReplaced(ChefChallengeTask* oldTask, ChefChallengeTask* newTask) {
    // The old task is silenced first, so that a late event from it cannot refresh a slot that now
    // belongs to the new one.
    RemoveTaskListeners(*oldTask);
    RefreshTask(newTask);
}

void ChefChallengeManager::OnHeatChanged() {
    ItemCountUpdatedEvent.Fire();
    ChefChallengeLevelUpMenu::TryQueueCreate();
}

void ChefChallengeManager::OnLeaderboardQualified() {
    const ChefChallengeItem* item = chefChallengeItem();
    ZarvoAnalyticsEvent qualified(AnalyticsEventName::challengeQualify, item->Owner());
    qualified.AddParam(AnalyticsEventParameter::challengeIdString, item->ChallengeIdString());
    // Rounded to two decimals: 12.3456 hours become 1234.56, then 1235, and 12.35 is sent.
    qualified.AddParam(AnalyticsEventParameter::hoursRemaining,
                       std::round(item->GetTimeLeftInHours(NowUtc()) * 100.0) / 100.0);
    qualified.Send();
    QueueAction(Make<StartScriptGroupGameActionDescription>(ZarvoConstants::SCRIPT_CHEF_CHALLENGE_QUALIFIED));
}

void ChefChallengeManager::OnTaskChanged(ChefChallengeTask* task) {
    RefreshTask(task);
}

// Reaching the target shows the completion banner. Other counts show a progress banner only if the
// task has none yet, so quick steps do not pile up: with a target of 5, counts 1 and 2 in a row
// share one banner, and 5 brings the completion banner.
void ChefChallengeManager::OnTaskCountUpdated(ChefChallengeTask* task, int /*oldCount*/, int newCount) {
    SlidingNotificationManager* banners = SlidingNotificationManager::Instance();
    if (!banners) {
        return;
    }
    if (newCount == task->TargetCount()) {
        banners->AddNotification(TASK_COMPLETE_NOTIFICATION, task);
    } else if (!banners->HasNotificationType(TASK_IN_PROGRESS_NOTIFICATION, task)) {
        banners->AddNotification(TASK_IN_PROGRESS_NOTIFICATION, task);
    }
}

void ChefChallengeManager::RefreshTasks() {
    // A copy, because RefreshTask may replace a task and so change the item's own list while this
    // loop walks it.
    const ChefChallengeTasks tasks = chefChallengeItem()->Tasks();
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
        RefreshTask(*task);
    }
}

// Decides what the slot waits for next; the first matching state wins. An active task is listened
// to and gets a timer for its expiry, a ready one waits for its completion with no timer, a
// removable one is replaced now, and one that is cooling down gets a timer for the end of the
// cooldown.
void ChefChallengeManager::RefreshTask(ChefChallengeTask* task) {
    const DateTime now = NowUtc();
    // The old timer goes before any state is looked at, so a slot never has two, and the branches
    // that return early leave none behind.
    if (const auto timer = tasksCoroutine.find(task->SlotId()); timer != tasksCoroutine.end()) {
        timer->second.Stop();
        tasksCoroutine.erase(timer);
    }
    // Listeners are dropped and then set again as the state needs, so repeated refreshes do not
    // stack them.
    RemoveTaskListeners(*task);
    DateTime wakeUp;
    if (task->IsActive(now)) {
        AddTaskListeners(*task);
        wakeUp = task->GetExpireTime();
    } else if (task->CanComplete()) {
        // A ready task waits for the player however long it takes.
        task->CompleteEvent.Subscribe(this, &ChefChallengeManager::OnTaskChanged);
        return;
    } else if (task->CanRemove(now)) {
        // A replacement is announced by TaskReplacedEvent, and OnTaskReplaced then calls this
        // method for the new task, so nothing more is set up for the old one.
        chefChallengeItem()->TryReplaceTask(task, now);
        return;
    } else if (!task->CooldownAppointment().HasStarted()) {
        // A cooldown that has not started has no end to sleep until, so the slot gets no timer.
        return;
    } else {
        wakeUp = task->CooldownAppointment().GetCompleteTime();
    }
    tasksCoroutine[task->SlotId()] = StartTask(WaitDateTimeToReplaceTask(task, wakeUp));
}

// Serves both the expiry of an active task and the end of a cooldown. The task is taken as a Ptr
// so that the coroutine holds on to it during the wait, and the item is looked up only afterwards
// because the player may have gone meanwhile. TryReplaceTask itself decides whether the task may
// go.
Task ChefChallengeManager::WaitDateTimeToReplaceTask(Ptr<ChefChallengeTask> task, DateTime dateTimeToWait) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(dateTimeToWait);
    if (ChefChallengeItem* item = chefChallengeItem()) {
        item->TryReplaceTask(task, NowUtc());
    }
}

void ChefChallengeManager::ClearCoroutines() {
    for (auto& [slotId, timer] : tasksCoroutine) {
        timer.Stop();
    }
    tasksCoroutine.clear();
}

void ChefChallengeManager::StartStartWait() {
    // Ending the earlier wait first keeps to a single one; two of them could both start a
    // challenge when the window opens.
    startWait.Stop();
    startWait = StartTask(WaitToStartChefChallenge());
}

void ChefChallengeManager::StartEndWait() {
    endWait.Stop();
    endWait = StartTask(WaitToEndChefChallenge());
}

// Checks the window anew after every sleep and does not assume that it is open. If a window opens
// at 10:00 and this runs at 9:00, the first pass finds none active and sleeps until 10:00, and the
// second starts the challenge. With no times or no further window in the game data the wait ends
// for good.
Task ChefChallengeManager::WaitToStartChefChallenge() {
    while (true) {
        const ChefChallengeItemDescription* description = chefChallengeItemDescription();
        if (!description || !description->times) {
            co_return;
        }
        if (description->times->GetActiveStartDateTime(NowUtc())) {
            // Start has to come first: RefreshTasks works on the tasks of the new challenge, and
            // the end wait reads its expire time.
            chefChallengeItem()->Start(NowUtc());
            AddItemListeners();
            RefreshTasks();
            StartEndWait();
            co_return;
        }
        const std::optional<DateTime> next = description->times->GetUpcomingStartDateTime(NowUtc());
        if (!next) {
            co_return;
        }
        co_await DateTimeManager::WaitUntilDateTimeUtc(*next);
    }
}

Task ChefChallengeManager::WaitToEndChefChallenge() {
    const std::optional<DateTime> expire = chefChallengeItem()->GetExpireTime();
    // A missing expire time counts as ended, and one already past needs no sleep; both go straight
    // on to the end.
    if (expire && *expire > NowUtc()) {
        co_await DateTimeManager::WaitUntilDateTimeUtc(*expire);
    }
    // The end action may sit in the queue for a while, and slot timers left running would
    // meanwhile try to replace tasks of a challenge that is over.
    ClearCoroutines();
    QueueAction(Make<EndChefChallengeGameActionDescription>());
}

void ChefChallengeManager::EndChefChallenge() {
    ChefChallengeItem* item = chefChallengeItem();
    // Makes a repeated end harmless: a second action finds nothing started and leaves the start
    // wait alone.
    if (!item || !item->HasStarted()) {
        return;
    }
    item->End();
    RemoveItemListeners();
    // Needed although the end wait has cleared the timers: the listeners stayed on until now, so a
    // task changed in between may have set a new one through RefreshTask.
    ClearCoroutines();
    for (ChefChallengeTask* task : item->Tasks()) {
        RemoveTaskListeners(*task);
    }
    // If a window is already open, this starts the next challenge without sleeping.
    StartStartWait();
}

bool ChefChallengeManager::TryShowLevelUp() {
    return ChefChallengeLevelUpMenu::TryQueueCreate();
}

// The answer arrives later, through getLeaderboardEvent. The callback holds only a Ref and tests
// it, since the manager may have gone with its scene before the server replies.
void ChefChallengeManager::GetLeaderboard() {
    chefChallengeService->GetChallengeGroup(
        [self = Ref<ChefChallengeManager>(this)](ChallengeGroupResponseNode* answer) {
            if (self) {
                self->getLeaderboardEvent.Fire(answer);
            }
        });
}

// Asks for the group of the challenge the prize came from, found by its start time in
// milliseconds. The prize must not be null. The callback keeps a Ptr to it, so listeners are told
// which prize the answer belongs to.
void ChefChallengeManager::GetLeaderboardSnapshot(ChefChallengePendingPrizeItem* pendingPrizeItem) {
    const Ptr<ChefChallengePendingPrizeItem> prize = pendingPrizeItem;
    chefChallengeService->GetChallengeGroupSnapshot(
        Utils::TimeUtils::GetMillisecondsSinceEpoch(prize->startTime),
        [self = Ref<ChefChallengeManager>(this), prize](ChallengeGroupResponseNode* answer) {
            if (self) {
                self->getLeaderboardSnapshotEvent.Fire(answer, prize.Get());
            }
        });
}
