#pragma once

#include "game/items/ItemCategory.h"
#include "game/quests/tasks/QuestCollectibleTask.h"

/// <startProduct>: put a dish on to cook.
class StartProductTaskDescription : public QuestProgressTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    /// 0 for any.
    int productId = 0;
};

class StartProductTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};

/// <collectProduct>: collect a cooked dish.
class CollectProductTaskDescription : public QuestCollectibleTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    /// For both, 0 stands for any.
    int productId = 0;
    int workstationId = 0;
};

class CollectProductTask : public QuestCollectibleTask {
public:
    using QuestCollectibleTask::QuestCollectibleTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};

/// <levelUpProduct>: raise the mastery of a dish.
class LevelUpProductTaskDescription : public QuestProgressTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    /// Only the dishes of guild events count.
    bool isEventProduct = false;
};

class LevelUpProductTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};

/// <increaseCapacity>: buy a place in a food building's queue.
class IncreaseCapacityTaskDescription : public QuestProgressTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    ItemCategory buildingCategory = ItemCategory::Any;
};

class IncreaseCapacityTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};

/// <collectSocialProduct>: collect what friends have helped to make.
class CollectSocialProductTaskDescription : public QuestProgressTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    /// 0 for any.
    int ingredientId = 0;
};

class CollectSocialProductTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};
