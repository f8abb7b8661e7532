#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class OpportunityQuest;
class OpportunityQuestDescription;
class Quest;
class QuestDescription;
class QuestItem;
class QuestTask;
class StoryQuestDescription;

namespace Item {
class BaseItem;
}

/// Drives the local player's quests through time: starts the story, waits for expiries, queues the pop-ups, and turns
/// progress into banners.
class QuestManager : public Utils::SingletonBehaviour<QuestManager> {
public:
    /// Remembers, across the reload into the player's own world, that he asked to complete this quest on a visit.
    static void SetPendingCompleteQuestId(int questId);

    /// The local player's, also on a visit.
    static QuestItem* GetQuestItem();
    const std::vector<Ptr<StoryQuestDescription>>& StoryQuestDescriptions();
    const std::vector<Ptr<OpportunityQuestDescription>>& OpportunityQuestDescriptions();

    /// Queues the completion pop-up, unless it is waiting already. Closing that completes the quest.
    void StartCompleteQuest(Quest& quest, int priority);
    void TryQueueStartQuestGameActions();
    /// The quest of the task that was done last, or null. It is given only once.
    QuestDescription* TakeLastCompletedUnseenTaskQuestDescription();

    void OnStarted() override;

    Event<> QuestReadyToBeExpiredEvent;
    Event<Quest*> QuestCompletedEvent;
    Event<Quest*, QuestTask*> ProgressUpdatedEvent;
    /// For an ingredient task, as soon as the player holds enough to hand in.
    Event<Quest*, QuestTask*> TaskCompletedEvent;

private:
    void SubscribeToStartTriggers();
    void TryCompletePendingQuest();

    void OnQuestStartedEvent(Quest* quest);
    void OnQuestCanComplete(Quest& quest);
    void OnQuestCompleteEvent(Quest* quest);
    void OnQuestDiscardedEvent(OpportunityQuest* quest);
    void RemoveQuestListeners(Quest& quest);

    void OnTaskProgressUpdatedEvent(QuestTask* task);
    void OnItemAddedEvent(Item::BaseItem* item, int count);
    void OnProgressUpdated(Quest& quest, QuestTask& task);

    Task WaitToExpireQuest(Ptr<Quest> quest, DateTime expiry);
    Task WaitUntilExpireToCompleteQuest(Ptr<Quest> quest, DateTime expiry);
    void StartQuestWait(Quest& quest, Task wait);
    void StopQuestWait(Quest& quest);

    Task PlayActiveScriptsAtEndOfFrame();
    void PlayQuestScript(const QuestDescription& questDescription, int scriptGroupId);

    /// By quest id.
    std::unordered_map<int, TaskHandle> questCoroutines;
    std::optional<std::vector<Ptr<StoryQuestDescription>>> storyQuestDescriptions;
    std::optional<std::vector<Ptr<OpportunityQuestDescription>>> opportunityQuestDescriptions;
    Ptr<QuestDescription> lastCompletedUnseenTaskQuestDescription;
};
