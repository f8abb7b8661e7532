/*
 * Decides when each task is queued and started. The worker chooses a line, the line works out the
 * times and stores the event, and the task receives a copy that its dependants read. Since times
 * are fixed on adding, a task's inputs must be queued before it.
 */
#include "game/production/estimates/IngredientProductionWorker.h"

#include <algorithm>

IngredientProductionQueue::IngredientProductionQueue(int slotCount) : slotCount(std::max(slotCount, 1)) {}

void IngredientProductionQueue::AddTask(IngredientProductionTask& task, float minQueueTime) {
    const float queueTime = std::max(minQueueTime, GetNextQueueTime());
    // A task queued at 10 behind one that ends at 40 starts at 40.
    queueEvents.push_back({&task, queueTime, std::max(queueTime, GetEndTime())});
    task.OnTaskAddedToWorkerQueue(queueEvents.back());
}

float IngredientProductionQueue::GetNextQueueTime() const {
    // With 3 places and 5 events, a place opens when the event at index 2 ends, leaving the last
    // two on the line.
    return queueEvents.size() < slotCount ? 0 : queueEvents[queueEvents.size() - slotCount].EndTime();
}

IngredientProductionWorker::IngredientProductionWorker(int workerId, int queueCount, int slotsPerQueue)
    : workerId(workerId), queues(std::max(queueCount, 1), IngredientProductionQueue(slotsPerQueue)) {}

void IngredientProductionWorker::QueueTask(IngredientProductionTask& task) {
    std::ranges::min_element(queues, {}, &IngredientProductionQueue::GetEndTime)->AddTask(task, task.GetMinStartTime());
}

float IngredientProductionWorker::GetMaxEndTime() const {
    return std::ranges::max_element(queues, {}, &IngredientProductionQueue::GetEndTime)->GetEndTime();
}

std::vector<float> IngredientProductionWorker::GetTaskQueueTimes() const {
    std::vector<float> times;
    for (const IngredientProductionQueue& queue : queues) {
        for (const IngredientProductionQueueEvent& event : queue.QueueEvents()) {
            times.push_back(event.queueTime);
        }
    }
    return times;
}
