/*
 * Estimates a production time by playing through the work of the producers. The units are turned
 * into task trees, the trees are flattened into one waiting list, and the best ready task is
 * handed to its worker until the list is empty; the latest end among the workers is the answer. No
 * clock runs: each line works out its times from the tasks it already holds and from the inputs of
 * the new one. The roots own the tasks, while the lists and queue events hold plain pointers, so
 * the roots must outlive both.
 */
#include "game/production/estimates/IngredientProductionTimeCalculator.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/production/estimates/IngredientProductionWorker.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"
#include "game/social/workstation/SocialWorkstationItem.h"

namespace IngredientProductionTimeCalculator {

namespace {

using Tasks = std::vector<IngredientProductionTask*>;
using OwnedTasks = std::vector<std::unique_ptr<IngredientProductionTask>>;
using Workers = std::vector<IngredientProductionWorker>;

OwnedTasks CreateTasks(const IngredientItemDescription& ingredient, int count) {
    OwnedTasks tasks;
    IngredientProductionTask::Surpluses surpluses;
    for (int unit = 0; unit < count; ++unit) {
        // A unit that the surplus covers needs no task of its own. For 5 units from boxes of 3,
        // the first unit makes a task and leaves 2 spare, the next two use them up, the fourth
        // makes a second task and the fifth takes from its surplus, so there are two tasks.
        if (!IngredientProductionTask::TakeFromSurplus(surpluses, ingredient)) {
            tasks.push_back(std::make_unique<IngredientProductionTask>(ingredient, surpluses));
        }
    }
    return tasks;
}

/// Each of them once, though a box may supply many.
Tasks WithDependencies(const OwnedTasks& roots) {
    Tasks tasks;
    std::unordered_set<IngredientProductionTask*> seen;
    for (const auto& root : roots) {
        tasks.push_back(root.get());
        for (IngredientProductionTask* dependency : root->GetAllDependencyTasks()) {
            if (seen.insert(dependency).second) {
                tasks.push_back(dependency);
            }
        }
    }
    return tasks;
}

/// The longest of those that can be queued.
Tasks::iterator SelectPriorityTask(Tasks& tasks) {
    // The ready flag is compared before the time, so a ready task of 30 seconds beats a waiting
    // one of 900. Among equals the first in the list wins. Queueing one task can make others
    // ready, so the choice has to be made afresh each round.
    return std::ranges::max_element(tasks, {}, [](const IngredientProductionTask* task) {
        return std::pair(!task->HasDependencyTaskNotQueued(), task->GetProductionTime());
    });
}

// The last two numbers are the lines and the places on each. Slots for thoughts and boxes work
// side by side, so they become lines with one place; a food building or the workstation works in
// sequence on one line. A queueSize of 2 gives 3 places, as the dish being cooked takes one too.
IngredientProductionWorker CreateWorker(const IngredientProductionTask& task) {
    const int id = task.GetWorkerId();
    if (task.IsGrownAsThought()) {
        const auto* slots = DescriptionDatabase::FindDescription<ThoughtSlotsItemDescription>(id);
        return {id, slots ? slots->initialSlots : 1, 1};
    }
    if (const SupplyShedDescription* shed = task.GetSupplyShedDescription(); shed && !shed->levels.empty()) {
        return {id, shed->levels.front()->slotCount, 1};
    }
    if (const FoodBuildingDescription* building = task.GetFoodBuildingDescription()) {
        return {id, 1, building->queueSize + 1};
    }
    if (const auto* workstation = DescriptionDatabase::FindDescription<SocialWorkstationItemDescription>(id)) {
        return {id, 1, std::max(workstation->initialSlots, 1)};
    }
    return {id, 1, 1};
}

IngredientProductionWorker& GetWorkerForTask(Workers& workers, const IngredientProductionTask& task) {
    const auto found = std::ranges::find(workers, task.GetWorkerId(), &IngredientProductionWorker::WorkerId);
    // A worker is made for the first task with its id. Adding one can move the others in memory,
    // so the returned reference should be used before the next call.
    return found != workers.end() ? *found : workers.emplace_back(CreateWorker(task));
}

}  // namespace

float GetProductionTime(const IngredientItemDescription& ingredient, int count, int& sameTimeQueueTasksCount) {
    const OwnedTasks roots = CreateTasks(ingredient, count);
    Workers workers;
    for (Tasks waiting = WithDependencies(roots); !waiting.empty();) {
        const auto next = SelectPriorityTask(waiting);
        GetWorkerForTask(workers, **next).QueueTask(**next);
        waiting.erase(next);
    }

    float endTime = 0;
    // Tasks queued at the same moment count once: the times 0, 0 and 60 give 2. With no tasks both
    // results are 0.
    std::set<float> queueTimes;
    for (const IngredientProductionWorker& worker : workers) {
        endTime = std::max(endTime, worker.GetMaxEndTime());
        std::ranges::copy(worker.GetTaskQueueTimes(), std::inserter(queueTimes, queueTimes.end()));
    }
    sameTimeQueueTasksCount = static_cast<int>(queueTimes.size());
    return endTime;
}

}  // namespace IngredientProductionTimeCalculator
