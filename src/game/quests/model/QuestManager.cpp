/*
 * Moves quests along by listening to the player, the quests and their tasks, and by putting
 * starts, completions and expiries on the GameActionQueue instead of carrying them out. OnStarted
 * attaches the listeners and takes up the quests that are already active. While a quest is
 * unfinished, its wait leads to expiry; once it can be completed, that wait is dropped, and a
 * story quest with an expire time gets one that leads to completion. The waits are kept by quest
 * id, one for each.
 */
#include "game/quests/model/QuestManager.h"

#include <unordered_set>
#include <utility>

#include "engine/base/PerRun.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/QuestGameActions.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/quests/tasks/QuestProgressTask.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/ui/notifications/SlidingNotification.h"
#include "game/world/buildings/BuildingManager.h"

namespace {

constexpr const char* kTaskInProgressBanner = "UI/Quest/QuestTaskInProgressNotification";
constexpr const char* kQuestCompleteBanner = "UI/Quest/QuestCompleteNotification";

struct PendingCompletion {
    int pendingCompleteQuestId = 0;
};

/// What a task raises when it advances. Null for a kind that raises nothing.
Event<QuestTask*>* ProgressEventOf(QuestTask* task) {
    if (auto* counting = As<QuestProgressTask>(task)) {
        return &counting->ProgressUpdatedEvent;
    }
    // A delivery task reports here only when it completes. Subscribing and unsubscribing both go
    // through this function, so they reach the same event.
    auto* delivery = As<ConsumeIngredientTask>(task);
    return delivery ? &delivery->CompleteEvent : nullptr;
}

bool DoesItemAddedUpdateProgress(const Item::BaseItem& item, QuestTask* task) {
    if (const auto* delivery = As<ConsumeIngredientTask>(task)) {
        return delivery->IngredientId() == item.description->id && !delivery->IsComplete();
    }
    // An owning task counts only if it is complete, so a listed item that still leaves it short is
    // passed over.
    const auto* owning = As<OwnItemTask>(task);
    return owning && owning->ListsItem(item.description->id) && owning->IsComplete();
}

void ShowBanner(Quest& quest, QuestTask& task) {
    SlidingNotificationManager* banners = SlidingNotificationManager::Instance();
    if (!banners) {
        return;
    }
    // Completion of the whole quest takes precedence over the task's own banner. The task banner
    // is skipped while one for the same task is present.
    if (quest.CanComplete()) {
        banners->AddNotification(kQuestCompleteBanner, &quest);
    } else if (!banners->HasNotificationType(kTaskInProgressBanner, &task)) {
        banners->AddNotification(kTaskInProgressBanner, &task);
    }
}

/// The quest's start script has been played to its end.
bool CanPlayActiveScript(const QuestDescription& questDescription) {
    // A quest without a start script gives false, so PlayQuestScript plays nothing for it.
    // Otherwise the script must be neither running nor still held by the player as an item.
    const ScriptGroupDescription* startScript = questDescription.FindStartScript();
    return startScript && !ScriptManager::Instance()->IsScriptActive(startScript->id) &&
           !MainController::GetLocalPlayer()->OwnsItem(startScript);
}

}  // namespace

// Only stores the id, replacing any earlier one. OnStarted acts on it through
// TryCompletePendingQuest.
void QuestManager::SetPendingCompleteQuestId(int questId) {
    PerRun<PendingCompletion>().pendingCompleteQuestId = questId;
}

QuestItem* QuestManager::GetQuestItem() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->GetQuestItem() : nullptr;
}

const std::vector<Ptr<StoryQuestDescription>>& QuestManager::StoryQuestDescriptions() {
    // Looked up on first use and then kept, so later calls do not search the database again.
    if (!storyQuestDescriptions) {
        storyQuestDescriptions = DescriptionDatabase::FindDescriptions<StoryQuestDescription>();
    }
    return *storyQuestDescriptions;
}

const std::vector<Ptr<OpportunityQuestDescription>>& QuestManager::OpportunityQuestDescriptions() {
    if (!opportunityQuestDescriptions) {
        opportunityQuestDescriptions = DescriptionDatabase::FindDescriptions<OpportunityQuestDescription>();
    }
    return *opportunityQuestDescriptions;
}

QuestDescription* QuestManager::TakeLastCompletedUnseenTaskQuestDescription() {
    // Reading clears it, so a second call gives null until another task completes. Only the latest
    // one is kept.
    return std::exchange(lastCompletedUnseenTaskQuestDescription, nullptr);
}

void QuestManager::OnStarted() {
    QuestItem* questItem = GetQuestItem();
    if (!questItem) {
        return;
    }
    SubscribeToStartTriggers();
    questItem->QuestStartedEvent.Subscribe(this, &QuestManager::OnQuestStartedEvent);
    MainController::GetLocalPlayer()->ItemAddedEvent.Subscribe(this, &QuestManager::OnItemAddedEvent);

    // Loaded quests raised no started event, so they are taken up by hand here. One that can
    // already be completed needs no progress listeners and goes straight to the completion state.
    for (Quest* quest : questItem->GetActiveQuests()) {
        if (quest->CanComplete()) {
            OnQuestCanComplete(*quest);
        } else {
            OnQuestStartedEvent(quest);
        }
    }

    // The return below skips the first search for new quests and leaves the pending completion id
    // untaken.
    if (MainController::IsVisitingFriend()) {
        for (const Quest* quest : questItem->GetActiveQuests()) {
            PlayQuestScript(*quest->description, quest->description->visitingActiveScriptId);
        }
        return;
    }
    // The triggers fire only on later changes, so quests that can already start need this first
    // search.
    TryQueueStartQuestGameActions();
    TryCompletePendingQuest();
    StartTask(PlayActiveScriptsAtEndOfFrame());
}

void QuestManager::SubscribeToStartTriggers() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    player->ExpUpdated.Subscribe(this, &QuestManager::TryQueueStartQuestGameActions);
    player->LevelUpdated.Subscribe(this, &QuestManager::TryQueueStartQuestGameActions);
    if (RelationshipItem* relationships = player->GetRelationshipItem()) {
        relationships->RelationshipLevelUpEvent.Subscribe(this, &QuestManager::TryQueueStartQuestGameActions);
    }
    if (BuildingManager* buildings = BuildingManager::Instance()) {
        buildings->BuildingUnpackedEvent.Subscribe(this, &QuestManager::TryQueueStartQuestGameActions);
    }
}

void QuestManager::TryCompletePendingQuest() {
    // The id is taken before the quest is checked, so there is one attempt even if the quest is
    // gone or cannot be completed.
    const int questId = std::exchange(PerRun<PendingCompletion>().pendingCompleteQuestId, 0);
    Quest* quest = GetQuestItem()->GetActiveQuest(questId);
    if (quest && quest->CanComplete()) {
        StartCompleteQuest(*quest, GameActionPriority::TOP);
    }
}

void QuestManager::TryQueueStartQuestGameActions() {
    GameActionQueue* queue = GameActionQueue::Instance();
    const QuestItem* questItem = GetQuestItem();
    if (!queue || !questItem) {
        return;
    }
    // Several triggers can fire before the queue gets to an action. If a gain in experience also
    // raises the level, the second search finds the first one's actions here and adds no
    // duplicates.
    std::unordered_set<const QuestDescription*> waiting;
    for (GameActionDescription* action : queue->Queue()) {
        if (const auto* start = As<TryStartQuestGameActionDescription>(action)) {
            waiting.insert(start->quest);
        }
    }
    const DateTime now = NowUtc();
    for (StoryQuestDescription* quest : StoryQuestDescriptions()) {
        // Holds only for this moment; QuestItem::TryStartQuest makes the same check again when it
        // is called.
        if (!waiting.contains(quest) && quest->CanStart(*questItem, now)) {
            queue->QueueAction(Make<TryStartQuestGameActionDescription>(quest));
        }
    }
}

void QuestManager::StartCompleteQuest(Quest& quest, int priority) {
    using Completion = CompleteQuestGameActionDescription;
    GameActionQueue* queue = GameActionQueue::Instance();
    // Tested before the script below, so a repeated request neither queues a second completion nor
    // starts the script again while the first one waits.
    if (queue->HasActionTypeInQueue<Completion>([&](Completion& waiting) { return waiting.quest == &quest; })) {
        return;
    }
    if (quest.description->preCompleteScriptId > 0) {
        ScriptManager::Instance()->TryStartScriptGroup(quest.description->preCompleteScriptId);
    }
    queue->QueueAction(Make<Completion>(&quest, /*debugComplete=*/false, priority));
}

void QuestManager::OnQuestStartedEvent(Quest* quest) {
    // A quest without an expire time gets no wait.
    if (const std::optional<DateTime> expiry = quest->GetExpireTime()) {
        StartQuestWait(*quest, WaitToExpireQuest(quest, *expiry));
    }
    quest->CompleteEvent.Subscribe(this, &QuestManager::OnQuestCompleteEvent);
    if (auto* opportunity = As<OpportunityQuest>(quest)) {
        opportunity->DiscardedEvent.Subscribe(this, &QuestManager::OnQuestDiscardedEvent);
    }
    for (QuestTask* task : quest->GetTasks()) {
        if (Event<QuestTask*>* progressed = ProgressEventOf(task)) {
            progressed->Subscribe(this, &QuestManager::OnTaskProgressUpdatedEvent);
        }
    }
}

void QuestManager::OnQuestCanComplete(Quest& quest) {
    // Also stops the wait for expiry, since a quest that can be completed must not expire. It
    // removes the completion listener too, which is why the next line subscribes again.
    RemoveQuestListeners(quest);
    quest.CompleteEvent.Subscribe(this, &QuestManager::OnQuestCompleteEvent);
    const std::optional<DateTime> expiry = quest.GetExpireTime();
    // A story quest is completed when its time runs out. An opportunity quest gets no wait here
    // and stays active until something else completes it.
    if (expiry && As<StoryQuest>(&quest)) {
        StartQuestWait(quest, WaitUntilExpireToCompleteQuest(&quest, *expiry));
    }
}

void QuestManager::OnQuestCompleteEvent(Quest* quest) {
    StopQuestWait(*quest);
    // The finished quest may be what another one was waiting for. The search comes before the
    // event, so listeners find any new starts already queued.
    TryQueueStartQuestGameActions();
    QuestCompletedEvent.Fire(quest);
}

void QuestManager::OnQuestDiscardedEvent(OpportunityQuest* quest) {
    RemoveQuestListeners(*quest);
}

void QuestManager::RemoveQuestListeners(Quest& quest) {
    StopQuestWait(quest);
    quest.CompleteEvent.UnsubscribeAll(this);
    for (QuestTask* task : quest.GetTasks()) {
        if (Event<QuestTask*>* progressed = ProgressEventOf(task)) {
            progressed->UnsubscribeAll(this);
        }
    }
}

void QuestManager::OnTaskProgressUpdatedEvent(QuestTask* task) {
    Quest& quest = task->GetQuest();
    // After the switch this manager hears no more progress from the quest, so the call below must
    // still report this last step.
    if (quest.CanComplete()) {
        OnQuestCanComplete(quest);
    }
    OnProgressUpdated(quest, *task);
}

// Reports the first matching task and stops, so one added item gives at most one report. If
// deliveries in two quests want the same ingredient, the quest that comes first in the active list
// gets it.
void QuestManager::OnItemAddedEvent(Item::BaseItem* item, int /*count*/) {
    for (Quest* quest : GetQuestItem()->GetActiveQuests()) {
        for (QuestTask* task : quest->GetTasks()) {
            if (DoesItemAddedUpdateProgress(*item, task)) {
                OnProgressUpdated(*quest, *task);
                return;
            }
        }
    }
}

void QuestManager::OnProgressUpdated(Quest& quest, QuestTask& task) {
    ShowBanner(quest, task);
    ProgressUpdatedEvent.Fire(&quest, &task);

    const auto* delivery = As<ConsumeIngredientTask>(&task);
    // A delivery counts as done for the player once it can be handed over; other tasks must be
    // complete. The progress event has already fired by then.
    if (delivery ? delivery->CanComplete() : task.IsComplete()) {
        lastCompletedUnseenTaskQuestDescription = quest.description;
        TaskCompletedEvent.Fire(&quest, &task);
    }
}

// The coroutine outlives its caller, so it takes the quest as a Ptr, which keeps it alive during
// the wait. It needs no check afterwards for a quest that became completable, because
// OnQuestCanComplete has stopped this wait.
Task QuestManager::WaitToExpireQuest(Ptr<Quest> quest, DateTime expiry) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(expiry);
    GameActionQueue::Instance()->QueueAction(Make<ExpireQuestGameActionDescription>(quest));
    QuestReadyToBeExpiredEvent.Fire();
}

Task QuestManager::WaitUntilExpireToCompleteQuest(Ptr<Quest> quest, DateTime expiry) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(expiry);
    // Checked again because the quest may have changed during the wait.
    if (quest->CanComplete()) {
        StartCompleteQuest(*quest, GameActionPriority::DEFAULT);
    }
}

void QuestManager::StartQuestWait(Quest& quest, Task wait) {
    // Stopping comes first, because overwriting the entry alone would lose the handle to a wait
    // that still runs.
    StopQuestWait(quest);
    questCoroutines[quest.Id()] = StartTask(std::move(wait));
}

void QuestManager::StopQuestWait(Quest& quest) {
    // Taking the entry out of the map makes a second stop for the same quest do nothing.
    if (auto wait = questCoroutines.extract(quest.Id())) {
        wait.mapped().Stop();
    }
}

Task QuestManager::PlayActiveScriptsAtEndOfFrame() {
    co_await EndOfFrame();
    // Read after the wait, so the list includes quests that became active during the frame and
    // leaves out those that ended.
    for (const Quest* quest : GetQuestItem()->GetActiveQuests()) {
        PlayQuestScript(*quest->description, quest->description->activeScriptId);
    }
}

void QuestManager::PlayQuestScript(const QuestDescription& questDescription, int scriptGroupId) {
    if (scriptGroupId < 1 || !CanPlayActiveScript(questDescription)) {
        return;
    }
    const auto* group = DescriptionDatabase::FindDescription<ScriptGroupDescription>(scriptGroupId);
    if (!group) {
        return;
    }
    for (ScriptDescription* step : group->scripts) {
        // A missing step ends the group: with three steps and the second one null, the first has
        // started and the third does not.
        if (!step) {
            return;
        }
        step->Start(Object());
    }
}
