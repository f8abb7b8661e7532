#pragma once

#include <optional>
#include <vector>

#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeTask.h"

class OrderIngredient;

// The nine kinds of chef challenge task: a description read from the challenge's "tasks", and the task it makes.

class CollectDishTaskDescription : public ChefChallengeFixedTaskDescription {
public:
    Ptr<ChefChallengeTask> CreateTask(ChefChallengeItem* item) override;
};

class CollectEventDishTaskDescription : public ChefChallengeEventFixedTaskDescription {
public:
    Ptr<ChefChallengeTask> CreateTask(ChefChallengeItem* item) override;
};

class CollectSpecificDishTaskDescription : public ChefChallengeIngredientTaskDescription {
public:
    Ptr<ChefChallengeTask> CreateTask(ChefChallengeItem* item) override;
};

class CollectSpecificEventDishTaskDescription : public ChefChallengeEventIngredientTaskDescription {
public:
    Ptr<ChefChallengeTask> CreateTask(ChefChallengeItem* item) override;
};

class CompleteEventOrderTaskDescription : public ChefChallengeEventFixedTaskDescription {
public:
    Ptr<ChefChallengeTask> CreateTask(ChefChallengeItem* item) override;
};

/// Offered only while the truck is in town.
class CompleteFoodTruckOrderTaskDescription : public ChefChallengeFixedTaskDescription {
public:
    Ptr<ChefChallengeTask> CreateTask(ChefChallengeItem* item) override;
    bool IsTaskAvailable(LocalPlayer& player, DateTime now, const ChefChallengeTasks& existingTasks) override;
};

class CompleteOrderTaskDescription : public ChefChallengeFixedTaskDescription {
public:
    Ptr<ChefChallengeTask> CreateTask(ChefChallengeItem* item) override;
};

class HarvestSpecificCropTaskDescription : public ChefChallengeIngredientTaskDescription {
public:
    Ptr<ChefChallengeTask> CreateTask(ChefChallengeItem* item) override;
};

class HarvestSpecificEventCropTaskDescription : public ChefChallengeEventIngredientTaskDescription {
public:
    Ptr<ChefChallengeTask> CreateTask(ChefChallengeItem* item) override;
};

/// Counts any dish with a chef challenge component, but the club event's.
class CollectDishTask : public ChefChallengeFixedTask {
public:
    using ChefChallengeFixedTask::ChefChallengeFixedTask;

    std::vector<IngredientItemDescription*> GetTargetIngredients(LocalPlayer& player) const override;
    void NotifyTaskAction(ChefChallengeTaskAction action, const ChefChallengeTaskArguments& args) override;

protected:
    Ptr<ChefChallengeTaskNode> WriteTaskSaveData() const override;
    virtual bool IsCountedDish(const IngredientItemDescription& ingredient) const;
};

/// Counts the club event's dishes that have a chef challenge component.
class CollectEventDishTask : public CollectDishTask {
public:
    using CollectDishTask::CollectDishTask;

protected:
    Ptr<ChefChallengeTaskNode> WriteTaskSaveData() const override;
    bool IsCountedDish(const IngredientItemDescription& ingredient) const override;
};

class CollectSpecificDishTask : public ChefChallengeIngredientTask {
public:
    CollectSpecificDishTask(ChefChallengeTaskDescription* description, ChefChallengeItem* item);

    bool IsValidIngredient(IngredientItemDescription& ingredient) const override;

protected:
    Ptr<ChefChallengeIngredientTaskNode> WriteIngredientTaskSaveData() const override;
};

class CollectSpecificEventDishTask : public ChefChallengeIngredientTask {
public:
    CollectSpecificEventDishTask(ChefChallengeTaskDescription* description, ChefChallengeItem* item);

    bool IsValidIngredient(IngredientItemDescription& ingredient) const override;

protected:
    Ptr<ChefChallengeIngredientTaskNode> WriteIngredientTaskSaveData() const override;
};

/// Counts the club event's orders served.
class CompleteEventOrderTask : public ChefChallengeFixedTask {
public:
    using ChefChallengeFixedTask::ChefChallengeFixedTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;
    std::vector<IngredientItemDescription*> GetTargetIngredients(LocalPlayer& player) const override;
    void NotifyTaskAction(ChefChallengeTaskAction action, const ChefChallengeTaskArguments& args) override;

protected:
    Ptr<ChefChallengeTaskNode> WriteTaskSaveData() const override;
};

/// Counts the truck's lines delivered.
class CompleteFoodTruckOrderTask : public ChefChallengeFixedTask {
public:
    using ChefChallengeFixedTask::ChefChallengeFixedTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;
    std::vector<IngredientItemDescription*> GetTargetIngredients(LocalPlayer& player) const override;
    void NotifyTaskAction(ChefChallengeTaskAction action, const ChefChallengeTaskArguments& args) override;

protected:
    Ptr<ChefChallengeTaskNode> WriteTaskSaveData() const override;
};

/// Counts the restaurant's orders served.
class CompleteOrderTask : public ChefChallengeFixedTask {
public:
    using ChefChallengeFixedTask::ChefChallengeFixedTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;
    std::vector<IngredientItemDescription*> GetTargetIngredients(LocalPlayer& player) const override;
    void NotifyTaskAction(ChefChallengeTaskAction action, const ChefChallengeTaskArguments& args) override;

protected:
    Ptr<ChefChallengeTaskNode> WriteTaskSaveData() const override;
};

class HarvestSpecificCropTask : public ChefChallengeIngredientTask {
public:
    HarvestSpecificCropTask(ChefChallengeTaskDescription* description, ChefChallengeItem* item);

    bool IsValidIngredient(IngredientItemDescription& ingredient) const override;

protected:
    Ptr<ChefChallengeIngredientTaskNode> WriteIngredientTaskSaveData() const override;
};

class HarvestSpecificEventCropTask : public ChefChallengeIngredientTask {
public:
    HarvestSpecificEventCropTask(ChefChallengeTaskDescription* description, ChefChallengeItem* item);

    bool IsValidIngredient(IngredientItemDescription& ingredient) const override;

protected:
    Ptr<ChefChallengeIngredientTaskNode> WriteIngredientTaskSaveData() const override;
};

namespace ChefChallengeUtils {

/// The ingredients of those order lines that the player does not own enough of, each once, in order.
std::vector<IngredientItemDescription*> GetOrderIngredients(LocalPlayer& player,
                                                            const std::vector<OrderIngredient*>& lines);

/// The club event that the player takes part in: its seconds left, none when he is in none.
std::optional<double> GetGuildEventSecondsLeft(LocalPlayer& player, DateTime now);
/// Whether the ingredient belongs to the club event that the player takes part in.
bool IsIngredientOfPlayerGuildEvent(LocalPlayer& player, const IngredientItemDescription& ingredient);

}  // namespace ChefChallengeUtils

/// Adds the element names of the nine kinds.
void RegisterChefChallengeTaskKinds();
