#pragma once

#include "game/quests/tasks/QuestProgressTask.h"

/// <questCollectible>: each action has a chance of counting.
class QuestCollectibleTaskDescription : public QuestProgressTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    /// An action counts when a draw from 0 to 99 is no higher.
    int chance = 0;
};

class QuestCollectibleTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

    /// Names the chance, unless that is a certainty.
    std::string GetTooltipText() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};
