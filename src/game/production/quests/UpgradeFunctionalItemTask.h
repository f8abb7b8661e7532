#pragma once

#include "game/quests/tasks/QuestTaskKind.h"

class UpgradeFunctionalItemTask : public QuestTaskKind<QuestProgressTask, UpgradeFunctionalItemTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
};

/// <upgradeFunctionalItem>: unpack a functional building of level 2 or more, or buy one.
class UpgradeFunctionalItemTaskDescription : public QuestTaskKindDescription<UpgradeFunctionalItemTask> {};
