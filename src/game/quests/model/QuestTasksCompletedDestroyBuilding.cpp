/*
 * Removes the building around this component once the tasks of one listed quest are complete and
 * no spot of it is occupied or reserved. On start it subscribes to the quest record and runs a
 * first check. Later checks come from quest notifications, a frame late, and from skipped tasks,
 * at once. Each check is a task of its own that waits frame by frame while the building is in use,
 * and only then tests the quests.
 */
#include "game/quests/model/QuestTasksCompletedDestroyBuilding.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/buildings/InteractiveBuilding.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/tasks/QuestTask.h"
#include "game/world/buildings/Building.h"

namespace {

bool IsInUse(const InteractiveBuilding& building) {
    const std::vector<ArcadeAnchor*> anchors = building.GetAllAnchors();
    return std::any_of(anchors.begin(), anchors.end(),
                       [](ArcadeAnchor* anchor) { return anchor->GetOccupierOrGameActorReserving(); });
}

}  // namespace

void QuestTasksCompletedDestroyBuilding::QuestTaskIds::DeclareFields(Fields& fields) {
    fields.Add("questId", questId);
    fields.Add("taskIds", taskIds);
}

void QuestTasksCompletedDestroyBuilding::DeclareFields(Fields& fields) {
    fields.Add("questsTaskIds", questsTaskIds);
}

void QuestTasksCompletedDestroyBuilding::OnStarted() {
    QuestItem* questItem = QuestManager::GetQuestItem();
    if (!questItem) {
        return;
    }
    questItem->QuestsNotifiedEvent.Subscribe(this, &QuestTasksCompletedDestroyBuilding::OnQuestsNotified);
    questItem->QuestStartedEvent.Subscribe(this, &QuestTasksCompletedDestroyBuilding::OnQuestStarted);
    // These quests may have started before the subscription above, so they go through the same
    // handler by hand to get their listeners.
    for (Quest* quest : questItem->GetActiveQuests()) {
        OnQuestStarted(quest);
    }
    // Covers tasks that were already done when this building appeared, for which no further event
    // need come.
    StartRemovalCheck();
}

void QuestTasksCompletedDestroyBuilding::OnQuestStarted(Quest* quest) {
    const auto namesQuest = [quest](const QuestTaskIds& entry) { return entry.questId == quest->Id(); };
    if (std::none_of(questsTaskIds.begin(), questsTaskIds.end(), namesQuest)) {
        return;
    }
    for (QuestTask* task : quest->GetTasks()) {
        task->SkippedEvent.Subscribe(this, &QuestTasksCompletedDestroyBuilding::StartRemovalCheck);
    }
}

void QuestTasksCompletedDestroyBuilding::OnQuestsNotified() {
    StartTask(CheckNextFrame());
}

void QuestTasksCompletedDestroyBuilding::StartRemovalCheck() {
    StartTask(RemoveWhenUnused());
}

Task QuestTasksCompletedDestroyBuilding::CheckNextFrame() {
    // The progress is credited only after the event, and an interaction here has yet to reserve its spots.
    co_await NextFrame();
    co_await RemoveWhenUnused();
}

Task QuestTasksCompletedDestroyBuilding::RemoveWhenUnused() {
    // Without an interactive building among the parents there is nothing to wait for, and the test
    // follows at once.
    const Ref<InteractiveBuilding> interactive = Object()->GetInParents<InteractiveBuilding>();
    while (interactive && IsInUse(*interactive)) {
        co_await NextFrame();
    }
    // The quests are tested only after the wait, so their state at this moment decides, not the
    // state when the check began.
    TryDestroyBuilding();
}

void QuestTasksCompletedDestroyBuilding::TryDestroyBuilding() {
    // One matching entry is enough, but it needs all its tasks: with tasks 1 and 2 listed, task 1
    // alone leaves the building standing.
    const bool isDone = std::any_of(questsTaskIds.begin(), questsTaskIds.end(), [](const QuestTaskIds& entry) {
        const Quest* quest = QuestManager::GetQuestItem()->GetActiveQuest(entry.questId);
        return quest && quest->AreTasksComplete(entry.taskIds);
    });
    if (const Building* building = isDone ? Object()->GetInParents<Building>() : nullptr) {
        Destroy(building->Object());
    }
}
