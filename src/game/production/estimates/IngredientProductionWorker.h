#pragma once

#include <vector>

#include "game/production/estimates/IngredientProductionTask.h"

/// A line that works on one task at a time, and has room for `slotCount` with that one.
class IngredientProductionQueue {
public:
    explicit IngredientProductionQueue(int slotCount);

    void AddTask(IngredientProductionTask& task, float minQueueTime);
    /// When a place is free.
    float GetNextQueueTime() const;
    float GetEndTime() const { return queueEvents.empty() ? 0 : queueEvents.back().EndTime(); }
    const std::vector<IngredientProductionQueueEvent>& QueueEvents() const { return queueEvents; }

private:
    std::size_t slotCount;
    std::vector<IngredientProductionQueueEvent> queueEvents;
};

/// One producer in an estimate, with at least one line.
class IngredientProductionWorker {
public:
    IngredientProductionWorker(int workerId, int queueCount, int slotsPerQueue);

    int WorkerId() const { return workerId; }
    /// On the line that is done first.
    void QueueTask(IngredientProductionTask& task);
    float GetMaxEndTime() const;
    std::vector<float> GetTaskQueueTimes() const;

private:
    int workerId;
    std::vector<IngredientProductionQueue> queues;
};
