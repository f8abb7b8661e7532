/*
 * Declares a quest task in two halves: a description that creates the task for a given quest, and
 * the task itself, which overrides the shared progress task's link, node and action handling.
 */
#pragma once

#include "game/quests/tasks/QuestProgressTask.h"

/// <upgradeFoodTruck>: unpack the truck after an upgrade.
class UpgradeFoodTruckTaskDescription : public QuestProgressTaskDescription {
public:
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;
};

class UpgradeFoodTruckTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};
