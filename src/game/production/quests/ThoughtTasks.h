#pragma once

#include "game/quests/tasks/QuestCollectibleTask.h"

/// <startThought>: start growing a thought.
class StartThoughtTaskDescription : public QuestProgressTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    /// 0 for any.
    int thoughtId = 0;
};

class StartThoughtTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};

/// <collectThought>: collect a grown thought.
class CollectThoughtTaskDescription : public QuestCollectibleTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    /// 0 for any.
    int thoughtId = 0;
};

class CollectThoughtTask : public QuestCollectibleTask {
public:
    using QuestCollectibleTask::QuestCollectibleTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};
