/*
 * Ties the order achievements to their XML names and implements the one that follows truck
 * upgrades. That one finds the truck's construction component through the owner, subscribes to its
 * unpacked event, and reports progress from the truck's level.
 */
#include "game/orders/quests/OrderAchievements.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace Achievements {

// Null when there is no owner, no truck or no construction component; both callers then do
// nothing.
Item::BuildableBuildingComponent* LevelUpFoodTruckAchievement::FindConstruction() const {
    const LocalPlayer* owner = Owner();
    Item::BaseItem* truck = owner ? owner->FindItem(ZarvoConstants::FOOD_TRUCK_BUILDING_ID) : nullptr;
    return truck ? truck->FindComponent<Item::BuildableBuildingComponent>() : nullptr;
}

void LevelUpFoodTruckAchievement::RegisterListeners() {
    if (Item::BuildableBuildingComponent* construction = FindConstruction()) {
        construction->BuildingUnpackedEvent.Subscribe(this, &LevelUpFoodTruckAchievement::OnBuildingUnpacked);
    }
}

void LevelUpFoodTruckAchievement::RemoveListeners() {
    // Once the MainController is gone, this returns before it looks up the owner or the truck.
    if (!MainController::Instance()) {
        return;
    }
    // The component is looked up again because no pointer to it is kept from RegisterListeners.
    if (Item::BuildableBuildingComponent* construction = FindConstruction()) {
        construction->BuildingUnpackedEvent.UnsubscribeAll(this);
    }
}

void LevelUpFoodTruckAchievement::OnBuildingUnpacked(Item::BuildableBuildingComponent* construction) {
    const auto* truck = construction->GetItem()->FindComponent<Item::FoodTruckComponent>();
    // Level 1 is not an upgrade and reports nothing. The value comes from the level, not from
    // counting events: level 3 reports 2.
    if (truck && truck->Level() > 1) {
        TryReportProgress(truck->Level() - 1);
    }
}

}  // namespace Achievements

void RegisterOrderAchievements() {
    AchievementXmlToTypeMappings::AddMapping<CompleteOrderAchievementDescription>("completeOrderAchievement");
    AchievementXmlToTypeMappings::AddMapping<CompleteFoodTruckOrderAchievementDescription>(
        "completeFoodTruckOrderAchievement");
    AchievementXmlToTypeMappings::AddMapping<CompleteFoodTruckOrderIngredientAchievementDescription>(
        "completeFoodTruckOrderIngredientAchievement");
    AchievementXmlToTypeMappings::AddMapping<HelpFoodTruckOrderAchievementDescription>("helpFoodTruckOrderAchievement");
    AchievementXmlToTypeMappings::AddMapping<LevelUpFoodTruckAchievementDescription>("levelUpFoodTruckAchievement");
}
