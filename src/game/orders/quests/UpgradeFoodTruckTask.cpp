/*
 * Pays one quest step when the item in argument 0 is a food truck above level 1.
 */
#include "game/orders/quests/UpgradeFoodTruckTask.h"

#include "game/items/BaseItem.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/orders/truck/ToolTipOpenFoodTruckMenu.h"

Ptr<ToolTipLink> UpgradeFoodTruckTask::CreateToolTipLink() const {
    return Make<ToolTipOpenFoodTruckMenu>();
}

bool UpgradeFoodTruckTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const auto* item = args.ObjectAt<Item::BaseItem>(0);
    const auto* truck = item ? item->FindComponent<Item::FoodTruckComponent>() : nullptr;
    // At level 1 the test fails before PaySteps runs, so no step is paid.
    return truck && truck->Level() > 1 && PaySteps(rewards, 1);
}
