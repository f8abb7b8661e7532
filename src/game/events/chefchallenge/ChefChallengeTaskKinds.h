#pragma once

#include <optional>
#include <vector>

#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeTask.h"
#include "game/server/records/ChefChallengeTaskNodes.h"

class OrderIngredient;

// The nine kinds of chef challenge task: the task, and the description read from the challenge's "tasks" that makes
// it.

/// A fixed task that counts each `counted` action the game tells it of, and is saved as a `Node`.
template <ChefChallengeTaskAction counted, class Node>
class ChefChallengeCountingTask : public ChefChallengeFixedTask {
public:
    using ChefChallengeFixedTask::ChefChallengeFixedTask;

    void NotifyTaskAction(ChefChallengeTaskAction action, const ChefChallengeTaskArguments& /*args*/) override {
        if (action == counted) {
            SetCount(Count() + 1);
        }
    }

protected:
    Ptr<ChefChallengeTaskNode> WriteTaskSaveData() const override { return Make<Node>(); }
};

/// An ingredient task about the ingredient of each `counted` action, saved as a `Node`.
template <ChefChallengeTaskAction counted, class Node>
class ChefChallengeIngredientActionTask : public ChefChallengeIngredientTask {
public:
    ChefChallengeIngredientActionTask(ChefChallengeTaskDescription* description, ChefChallengeItem* item)
        : ChefChallengeIngredientTask(description, item, counted) {}

protected:
    Ptr<ChefChallengeIngredientTaskNode> WriteIngredientTaskSaveData() const override { return Make<Node>(); }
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

class CollectSpecificDishTask
    : public ChefChallengeIngredientActionTask<ChefChallengeTaskAction::CollectDish, CollectSpecificDishTaskNode> {
public:
    using ChefChallengeIngredientActionTask::ChefChallengeIngredientActionTask;

    bool IsValidIngredient(IngredientItemDescription& ingredient) const override;
};

class CollectSpecificEventDishTask
    : public ChefChallengeIngredientActionTask<ChefChallengeTaskAction::CollectDish, CollectSpecificEventDishTaskNode> {
public:
    using ChefChallengeIngredientActionTask::ChefChallengeIngredientActionTask;

    bool IsValidIngredient(IngredientItemDescription& ingredient) const override;
};

/// Counts the club event's orders served.
class CompleteEventOrderTask
    : public ChefChallengeCountingTask<ChefChallengeTaskAction::CompleteEventOrder, CompleteEventOrderTaskNode> {
public:
    using ChefChallengeCountingTask::ChefChallengeCountingTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;
    std::vector<IngredientItemDescription*> GetTargetIngredients(LocalPlayer& player) const override;
};

/// Counts the truck's lines delivered.
class CompleteFoodTruckOrderTask : public ChefChallengeCountingTask<ChefChallengeTaskAction::CompleteFoodTruckOrder,
                                                                    CompleteFoodTruckOrderTaskNode> {
public:
    using ChefChallengeCountingTask::ChefChallengeCountingTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;
    std::vector<IngredientItemDescription*> GetTargetIngredients(LocalPlayer& player) const override;
};

/// Counts the restaurant's orders served.
class CompleteOrderTask
    : public ChefChallengeCountingTask<ChefChallengeTaskAction::CompleteOrder, CompleteOrderTaskNode> {
public:
    using ChefChallengeCountingTask::ChefChallengeCountingTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;
    std::vector<IngredientItemDescription*> GetTargetIngredients(LocalPlayer& player) const override;
};

class HarvestSpecificCropTask
    : public ChefChallengeIngredientActionTask<ChefChallengeTaskAction::HarvestCrop, CollectSpecificCropTaskNode> {
public:
    using ChefChallengeIngredientActionTask::ChefChallengeIngredientActionTask;

    bool IsValidIngredient(IngredientItemDescription& ingredient) const override;
};

class HarvestSpecificEventCropTask
    : public ChefChallengeIngredientActionTask<ChefChallengeTaskAction::HarvestCrop, CollectSpecificEventCropTaskNode> {
public:
    using ChefChallengeIngredientActionTask::ChefChallengeIngredientActionTask;

    bool IsValidIngredient(IngredientItemDescription& ingredient) const override;
};

/// A kind's description: read as its `Base` reads, and making a `Task`.
template <class Task, class Base>
class ChefChallengeTaskKind : public Base {
public:
    Ptr<ChefChallengeTask> CreateTask(ChefChallengeItem* item) override { return Make<Task>(this, item); }
};

class CollectDishTaskDescription : public ChefChallengeTaskKind<CollectDishTask, ChefChallengeFixedTaskDescription> {};

class CollectEventDishTaskDescription
    : public ChefChallengeTaskKind<CollectEventDishTask, ChefChallengeEventFixedTaskDescription> {};

class CollectSpecificDishTaskDescription
    : public ChefChallengeTaskKind<CollectSpecificDishTask, ChefChallengeIngredientTaskDescription> {};

class CollectSpecificEventDishTaskDescription
    : public ChefChallengeTaskKind<CollectSpecificEventDishTask, ChefChallengeEventIngredientTaskDescription> {};

class CompleteEventOrderTaskDescription
    : public ChefChallengeTaskKind<CompleteEventOrderTask, ChefChallengeEventFixedTaskDescription> {};

/// Offered only while the truck is in town.
class CompleteFoodTruckOrderTaskDescription
    : public ChefChallengeTaskKind<CompleteFoodTruckOrderTask, ChefChallengeFixedTaskDescription> {
public:
    bool IsTaskAvailable(LocalPlayer& player, DateTime now, const ChefChallengeTasks& existingTasks) override;
};

class CompleteOrderTaskDescription
    : public ChefChallengeTaskKind<CompleteOrderTask, ChefChallengeFixedTaskDescription> {};

class HarvestSpecificCropTaskDescription
    : public ChefChallengeTaskKind<HarvestSpecificCropTask, ChefChallengeIngredientTaskDescription> {};

class HarvestSpecificEventCropTaskDescription
    : public ChefChallengeTaskKind<HarvestSpecificEventCropTask, ChefChallengeEventIngredientTaskDescription> {};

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
