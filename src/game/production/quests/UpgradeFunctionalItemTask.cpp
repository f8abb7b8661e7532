/*
 * Pays one step when the notification's first argument is an item with a functional building
 * component above level 1; a level 1 building or any other item pays nothing.
 */
#include "game/production/quests/UpgradeFunctionalItemTask.h"

#include "game/items/BaseItem.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"

bool UpgradeFunctionalItemTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const auto* item = args.ObjectAt<Item::BaseItem>(0);
    const auto* functional = item ? item->FindComponent<FunctionalBuildingComponent>() : nullptr;
    return functional && functional->functionalBuildingDescription->level > 1 && PaySteps(rewards, 1);
}
