/*
 * Declares the quest task for food truck upgrades, which decides by itself when to pay a step and
 * does not pass notifications on to QuestProgressTask.
 */
#pragma once

#include "game/quests/tasks/QuestTaskKind.h"

class UpgradeFoodTruckTask : public QuestTaskKind<QuestProgressTask, UpgradeFoodTruckTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
};

/// <upgradeFoodTruck>: unpack the truck after an upgrade.
class UpgradeFoodTruckTaskDescription : public QuestTaskKindDescription<UpgradeFoodTruckTask> {};
