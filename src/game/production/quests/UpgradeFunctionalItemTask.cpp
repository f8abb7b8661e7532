#include "game/production/quests/UpgradeFunctionalItemTask.h"

#include "game/items/BaseItem.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/server/records/QuestNodes.h"

Ptr<QuestTask> UpgradeFunctionalItemTaskDescription::CreateQuestTask(Quest& quest) {
    return Make<UpgradeFunctionalItemTask>(quest, this);
}

bool UpgradeFunctionalItemTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const auto* item = args.ObjectAt<Item::BaseItem>(0);
    const auto* functional = item ? item->FindComponent<FunctionalBuildingComponent>() : nullptr;
    return functional && functional->functionalBuildingDescription->level > 1 && PaySteps(rewards, 1);
}

Ptr<QuestTaskNode> UpgradeFunctionalItemTask::CreateQuestTaskNode() const {
    return Make<UpgradeFunctionalItemTaskNode>();
}
