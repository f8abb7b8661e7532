/*
 * Answers two conditions on the restaurant's board by asking the orders manager, and neither holds
 * while there is no manager.
 */
#include "game/orders/restaurant/OrderRequirements.h"

#include "game/orders/restaurant/RestaurantOrdersManager.h"

namespace Requirements {

bool OrderCompletableRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const RestaurantOrdersManager* manager = RestaurantOrdersManager::Instance();
    return manager && manager->GetOrderReadyCount() > 0;
}

bool BuildingIdleAndOrderProducibleRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const RestaurantOrdersManager* manager = RestaurantOrdersManager::Instance();
    // Which ingredient is found does not matter here, just that there is one.
    return manager && manager->GetFirstAffordableOrderIngredient();
}

}  // namespace Requirements
