#pragma once

#include "game/quests/tasks/QuestProgressTask.h"

/// <completeOrder>: serve a restaurant order.
class CompleteOrderQuestTaskDescription : public QuestProgressTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    /// An item that the order must ask for, or 0.
    int costItemId = 0;
};

class CompleteOrderQuestTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};
