/*
 * Ties the names used in the game's data to the classes of the orders feature. RegisterOrders is
 * the single entry point: it fills the tables itself or through helpers for the restaurant, the
 * menus, the map, the food truck, the scripts, the suggestions and the achievements. Descriptions
 * are keyed by XML name in a table for each kind, while components are keyed by class name. A name
 * can be resolved just after its registration has run, so this belongs before the loading of data
 * that uses it.
 */
#include "game/orders/RegisterOrders.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/orders/OrderScripts.h"
#include "game/orders/ingredients/IngredientFoodTruckDescription.h"
#include "game/orders/ingredients/IngredientServableDescription.h"
#include "game/orders/jobs/JobMapPanels.h"
#include "game/orders/jobs/JobsMapMenu.h"
#include "game/orders/jobs/OrdersButton.h"
#include "game/orders/quests/CompleteOrderQuestTask.h"
#include "game/orders/quests/OrderAchievements.h"
#include "game/orders/restaurant/OrderNotifications.h"
#include "game/orders/restaurant/OrderRequirements.h"
#include "game/orders/restaurant/OrderSettingDescription.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/orders/restaurant/ServingOrderItem.h"
#include "game/orders/restaurant/UsedPredefinedOrdersItem.h"
#include "game/orders/restaurant/menus/MysteryBoxBonusOrderMenu.h"
#include "game/orders/restaurant/menus/OrdersMenu.h"
#include "game/orders/truck/RegisterFoodTruck.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// Covers the restaurant's data types and its manager. The choice of table matters as much as the
// name, because each table serves one kind of XML element.
void RegisterRestaurant() {
    XmlToTypeMappings::AddMapping<OrderSettingDescription>("orderSetting");
    XmlToTypeMappings::AddMapping<RestaurantClassicOrderItemDescription>("restaurantClassicOrder");
    XmlToTypeMappings::AddMapping<RestaurantBonusOrderItemDescription>("restaurantBonusOrder");
    XmlToTypeMappings::AddMapping<ServingOrderItemDescription>("servingOrder");
    XmlToTypeMappings::AddMapping<UsedPredefinedOrdersItemDescription>("usedPredefinedOrders");
    // The same name as in the line above, but in the table of item references: there it yields the
    // initial value, here above the item's own description. The two entries do not collide.
    ItemReferenceXmlToTypeMappings::AddMapping<InitialUsedPredefinedOrdersDescription>("usedPredefinedOrders");

    XmlToTypeMappings::AddMapping<Requirements::OrderCompletableRequirement>("orderCompletableRequirement");
    XmlToTypeMappings::AddMapping<Requirements::BuildingIdleAndOrderProducibleRequirement>(
        "buildingIdleAndOrderProducibleRequirement");

    // Notifications have a table of their own, so these names would not be found through the
    // general one.
    NotificationXmlToTypeMappings::AddMapping<CompletableOrderNotificationDescription>("completableOrderNotification");
    NotificationXmlToTypeMappings::AddMapping<BonusOrderReloadedNotificationDescription>(
        "bonusOrderReloadedNotification");

    // The manager goes through the ground managers' registration and not through RegisterComponent
    // like the menus below.
    RegisterGroundManager<RestaurantOrdersManager>("RestaurantOrdersManager");
}

// The menu's entries and buttons are component types of their own, so each needs its line here as
// well as the menu. The strings repeat the class names but are not derived from them: renaming a
// class leaves the old name in place for existing templates.
void RegisterOrdersMenu() {
    RegisterComponent<OrdersMenu>("OrdersMenu");
    RegisterComponent<OrderIngredientEntry>("OrderIngredientEntry");
    RegisterComponent<RestaurantOrderEntry>("RestaurantOrderEntry");
    RegisterComponent<RestaurantDiscardedOrderEntry>("RestaurantDiscardedOrderEntry");
    RegisterComponent<BonusReloadingOrderEntry>("BonusReloadingOrderEntry");
    RegisterComponent<LockedOrderEntry>("LockedOrderEntry");
    RegisterComponent<ServeOrderButton>("ServeOrderButton");
    RegisterComponent<DiscardOrderButton>("DiscardOrderButton");
    RegisterComponent<DiscardedOrderEntrySkipButton>("DiscardedOrderEntrySkipButton");
    RegisterComponent<GoToNextWorkbenchAvailableButton>("GoToNextWorkbenchAvailableButton");
    RegisterComponent<GoToTableMarketButton>("GoToTableMarketButton");
    RegisterComponent<MysteryBoxBonusOrderMenu>("MysteryBoxBonusOrderMenu");
}

// The same pattern for the map, its button, its pins and its panels. The locked and the timed
// panel have names of their own, so a template picks the variant by name.
void RegisterJobsMap() {
    RegisterComponent<OrdersButton>("OrdersButton");
    RegisterComponent<JobsMapMenu>("JobsMapMenu");
    RegisterComponent<JobPinEntry>("JobPinEntry");
    RegisterComponent<JobMapPanel>("JobMapPanel");
    RegisterComponent<LockedJobMapPanel>("LockedJobMapPanel");
    RegisterComponent<TimedUnavailableJobMapPanel>("TimedUnavailableJobMapPanel");
    RegisterComponent<CompleteJobButton>("CompleteJobButton");
    RegisterComponent<DiscardJobButton>("DiscardJobButton");
    RegisterComponent<SkipDiscardedJobButton>("SkipDiscardedJobButton");
}

}  // namespace

// A new type of this feature has to be reached from here, directly or through one of the helpers,
// or its name stays unknown.
void RegisterOrders() {
    QuestTaskXmlToTypeMappings::AddMapping<CompleteOrderQuestTaskDescription>("completeOrder");
    // These two names describe parts of an item, so they go into the item component table and not
    // among the items themselves.
    ItemComponentXmlToTypeMappings::AddMapping<IngredientServableDescription>("servable");
    ItemComponentXmlToTypeMappings::AddMapping<IngredientFoodTruckDescription>("foodTruck");
    RegisterRestaurant();
    RegisterOrdersMenu();
    RegisterJobsMap();
    RegisterFoodTruck();
    RegisterOrderScripts();
    RegisterOrderSuggestions();
    RegisterOrderAchievements();
}
