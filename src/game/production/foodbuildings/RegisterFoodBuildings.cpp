/*
 * Ties the names used in data to the C++ types that stand behind them. RegisterFoodBuildings is
 * the one way in: it maps the XML names of the building and its requirements, then calls two local
 * helpers for the cooking menus and for mastery. The types go to separate registries for XML,
 * components and ground managers, so a new type has to be added to the one that matches its kind.
 */
#include "game/production/foodbuildings/RegisterFoodBuildings.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/production/ProductionRequirements.h"
#include "game/production/foodbuildings/FoodBuildingBadges.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/foodbuildings/menus/FoodBuildingMenu.h"
#include "game/production/foodbuildings/menus/FoodBuildingProductCostEntry.h"
#include "game/production/foodbuildings/menus/FoodBuildingProductEntry.h"
#include "game/production/foodbuildings/menus/FoodBuildingQueueEntry.h"
#include "game/production/products/ProductMasteryManager.h"
#include "game/production/products/menus/ProductMasteryInfoMenu.h"
#include "game/production/products/menus/ProductMasteryStar.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// Each key is a plain string equal to its class name. The compiler does not compare the two, so
// renaming a class leaves the old key in place, and data that uses the key has to agree with the
// string, not with the class.
void RegisterCookingMenus() {
    RegisterComponent<FoodBuildingCompletedProductPanel>("FoodBuildingCompletedProductPanel");
    RegisterComponent<FoodBuildingGuildEventBadge>("FoodBuildingGuildEventBadge");
    RegisterComponent<FoodBuildingNameToolTip>("FoodBuildingNameToolTip");
    RegisterComponent<FoodBuildingMenu>("FoodBuildingMenu");
    RegisterComponent<FoodBuildingProductLimitMenu>("FoodBuildingProductLimitMenu");
    RegisterComponent<FoodBuildingProductEntry>("FoodBuildingProductEntry");
    RegisterComponent<FoodBuildingProductLockedEntry>("FoodBuildingProductLockedEntry");
    RegisterComponent<FoodBuildingProductEntryCookButton>("FoodBuildingProductEntryCookButton");
    RegisterComponent<FoodBuildingProductIngredientEntry>("FoodBuildingProductIngredientEntry");
    RegisterComponent<FoodBuildingProductAmountCostEntry>("FoodBuildingProductAmountCostEntry");
    // FoodBuildingMenu puts the active, waiting, empty, expand and locked expand entries straight
    // into the slots of its queue. It finds the skip button by searching below the queue's grid.
    RegisterComponent<FoodBuildingActiveQueueEntry>("FoodBuildingActiveQueueEntry");
    RegisterComponent<FoodBuildingWaitingQueueEntry>("FoodBuildingWaitingQueueEntry");
    RegisterComponent<FoodBuildingEmptyQueueEntry>("FoodBuildingEmptyQueueEntry");
    RegisterComponent<FoodBuildingExpandQueueEntry>("FoodBuildingExpandQueueEntry");
    RegisterComponent<FoodBuildingExpandQueueCostEntry>("FoodBuildingExpandQueueCostEntry");
    RegisterComponent<FoodBuildingLockedExpandQueueEntry>("FoodBuildingLockedExpandQueueEntry");
    RegisterComponent<FoodBuildingSkipQueueButton>("FoodBuildingSkipQueueButton");
}

// Mastery needs three kinds of registration: its description by XML name, its manager as a ground
// manager, and its star, entries, button and menus as components.
void RegisterMastery() {
    XmlToTypeMappings::AddMapping<ProductMasteryDescription>("productMastery");
    RegisterGroundManager<ProductMasteryManager>("ProductMasteryManager");
    RegisterComponent<ProductMasteryStar>("ProductMasteryStar");
    RegisterComponent<ProductLevelInfoEntry>("ProductLevelInfoEntry");
    RegisterComponent<ProductMasteryInfoMenu>("ProductMasteryInfoMenu");
    RegisterComponent<MasteryUpgradeButton>("MasteryUpgradeButton");
    RegisterComponent<ProductLevelUnlockMenu>("ProductLevelUnlockMenu");
    RegisterComponent<ProductLevelUpMenu>("ProductLevelUpMenu");
    RegisterComponent<WorkstationLevelUpMenu>("WorkstationLevelUpMenu");
}

}  // namespace

void RegisterFoodBuildings() {
    // The building's description is mapped as a component of an item, unlike the two requirements
    // below, which use the general XML mapping.
    ItemComponentXmlToTypeMappings::AddMapping<FoodBuildingDescription>("foodBuilding");
    XmlToTypeMappings::AddMapping<Requirements::ProductCompletedRequirement>("productCompletedRequirement");
    XmlToTypeMappings::AddMapping<Requirements::FoodBuildingHasCompletedProductRequirement>(
        "foodBuildingHasCompletedProductRequirement");
    RegisterCookingMenus();
    RegisterMastery();
}
