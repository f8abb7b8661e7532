#pragma once

#include "game/quests/tasks/QuestProgressTask.h"

/// <upgradeFunctionalItem>: unpack a functional building of level 2 or more, or buy one.
class UpgradeFunctionalItemTaskDescription : public QuestProgressTaskDescription {
public:
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;
};

class UpgradeFunctionalItemTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};
