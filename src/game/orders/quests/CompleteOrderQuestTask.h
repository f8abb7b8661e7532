#pragma once

#include "game/quests/tasks/QuestTaskKind.h"

class CompleteOrderQuestTask : public QuestTaskKind<QuestProgressTask, CompleteOrderQuestTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
};

/// <completeOrder>: serve a restaurant order.
class CompleteOrderQuestTaskDescription : public QuestTaskKindDescription<CompleteOrderQuestTask> {
public:
    void DeclareFields(XmlFields& fields) override;

    /// An item that the order must ask for, or 0.
    int costItemId = 0;
};
