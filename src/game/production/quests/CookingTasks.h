/*
 * Declares the cooking quest tasks, each paired with the description that its XML element is read
 * into. A task holds the behaviour and its description the wanted ids or categories, which the
 * task reads when an action is reported. The tasks narrow down what counts and leave the progress
 * itself to their quest base class.
 */
#pragma once

#include "game/items/ItemCategory.h"
#include "game/quests/tasks/QuestCollectibleTask.h"
#include "game/quests/tasks/QuestTaskKind.h"

// Counts when the product put on to cook is the wanted one.
class StartProductTask : public QuestTaskKind<QuestProgressTask, StartProductTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

    // Null when the wanted product has no dish to link to.
    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
};

/// <startProduct>: put a dish on to cook.
class StartProductTaskDescription : public QuestTaskKindDescription<StartProductTask> {
public:
    void DeclareFields(XmlFields& fields) override;

    /// 0 for any.
    int productId = 0;
};

// Built on the collectible task and not on the plain progress task, so its description has to name
// the matching base as well.
class CollectProductTask : public QuestTaskKind<QuestCollectibleTask, CollectProductTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

    // Prefers the wanted workstation, then the wanted dish, and is null when neither is found.
    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    // Product and workstation are checked together, so a task that sets both needs both to match.
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
};

/// <collectProduct>: collect a cooked dish.
class CollectProductTaskDescription
    : public QuestTaskKindDescription<CollectProductTask, QuestCollectibleTaskDescription> {
public:
    void DeclareFields(XmlFields& fields) override;

    /// For both, 0 stands for any.
    int productId = 0;
    int workstationId = 0;
};

// Has no replacement names or link of its own, since it asks for no particular dish.
class LevelUpProductTask : public QuestTaskKind<QuestProgressTask, LevelUpProductTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

protected:
    // Expects the storage id of the dish as the first argument, unlike the tasks above, which get
    // a product id.
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
};

/// <levelUpProduct>: raise the mastery of a dish.
class LevelUpProductTaskDescription : public QuestTaskKindDescription<LevelUpProductTask> {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Only the dishes of guild events count.
    bool isEventProduct = false;
};

// Filters by the category of the building, not by a single building's id.
class IncreaseCapacityTask : public QuestTaskKind<QuestProgressTask, IncreaseCapacityTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
};

/// <increaseCapacity>: buy a place in a food building's queue.
class IncreaseCapacityTaskDescription : public QuestTaskKindDescription<IncreaseCapacityTask> {
public:
    void DeclareFields(XmlFields& fields) override;

    // Any turns the category check off, but the action still has to come with a building.
    ItemCategory buildingCategory = ItemCategory::Any;
};

// Works from an ingredient id, where the tasks for starting and collecting dishes use a product
// id.
class CollectSocialProductTask : public QuestTaskKind<QuestProgressTask, CollectSocialProductTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
};

/// <collectSocialProduct>: collect what friends have helped to make.
class CollectSocialProductTaskDescription : public QuestTaskKindDescription<CollectSocialProductTask> {
public:
    void DeclareFields(XmlFields& fields) override;

    /// 0 for any.
    int ingredientId = 0;
};
