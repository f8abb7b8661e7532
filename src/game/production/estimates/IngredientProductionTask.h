#pragma once

#include <memory>
#include <optional>
#include <vector>

class CostGroupDescription;
class FoodBuildingDescription;
class FoodBuildingProductDescription;
class IngredientItemDescription;
class IngredientProductionTask;
class SocialProductDescription;
class ResourcesBoxDescription;
class SupplyShedDescription;

/// When a task is queued and cooked, in seconds from the start of the estimate.
struct IngredientProductionQueueEvent {
    float EndTime() const;

    IngredientProductionTask* task = nullptr;
    float queueTime = 0;
    float startTime = 0;
};

/// Units of a box that nobody has claimed yet.
struct IngredientProductionSurplus {
    const IngredientItemDescription* Ingredient() const;
    void DecrementSurplusCount() { --surplusCount; }

    IngredientProductionTask* task = nullptr;
    int surplusCount = 0;
};

/// One dish, thought or box in an estimate. It owns the tasks that were made for its inputs, and lasts for one call.
class IngredientProductionTask {
public:
    using Surpluses = std::vector<IngredientProductionSurplus>;

    /// Inputs come out of `surpluses` where they can, and what this task has left over goes in.
    IngredientProductionTask(const IngredientItemDescription& ingredientProduced, Surpluses& surpluses);
    IngredientProductionTask(const IngredientProductionTask&) = delete;
    IngredientProductionTask& operator=(const IngredientProductionTask&) = delete;

    /// The task whose spare unit was taken; null when there is none.
    static IngredientProductionTask* TakeFromSurplus(Surpluses& surpluses, const IngredientItemDescription& ingredient);

    // Who makes it. A look-up gives null where the game data has nothing.

    int GetWorkerId() const;
    bool IsProducedBySupplyShed() const;
    bool IsGrownAsThought() const;
    const SupplyShedDescription* GetSupplyShedDescription() const;
    const ResourcesBoxDescription* GetResourcesBoxDescription() const;
    const FoodBuildingDescription* GetFoodBuildingDescription() const;
    const FoodBuildingProductDescription* GetFoodBuildingProductDescription() const;
    /// The first product of the mailbox that can give the ingredient, other than friendship and a helping hand; null
    /// for any other ingredient.
    const SocialProductDescription* GetSocialProductDescription() const;
    /// In seconds.
    float GetProductionTime() const { return productionTime; }

    // What it waits for.

    /// One entry for each unit.
    std::vector<const IngredientItemDescription*> GetIngredientDependencies() const;
    /// Depth first, with repeats.
    std::vector<IngredientProductionTask*> GetAllDependencyTasks() const;
    bool HasDependencyTaskNotQueued() const;
    float GetMinStartTime() const;

    void OnTaskAddedToWorkerQueue(const IngredientProductionQueueEvent& event) { queueEvent = event; }

    const IngredientItemDescription& ingredientProduced;

private:
    const CostGroupDescription* FindRecipe() const;
    float FindProductionTime() const;

    const float productionTime;
    std::vector<IngredientProductionTask*> dependencyTasks;
    std::vector<std::unique_ptr<IngredientProductionTask>> ownTasks;
    std::optional<IngredientProductionQueueEvent> queueEvent;
};
