/*
 * Ties the names used in the XML data and in the templates to the food truck's C++ types.
 * Descriptions go into separate mappings for item components, general descriptions, quest tasks
 * and notifications, and scene components go into the component registry. It has to run before
 * anything that uses these names is loaded.
 */
#include "game/orders/truck/RegisterFoodTruck.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/orders/quests/UpgradeFoodTruckTask.h"
#include "game/orders/truck/FoodTruckBuildingLocal.h"
#include "game/orders/truck/FoodTruckNotifications.h"
#include "game/orders/truck/FoodTruckOrderDescriptions.h"
#include "game/orders/truck/FoodTruckSign.h"
#include "game/orders/truck/menus/FoodTruckAwayMenu.h"
#include "game/orders/truck/menus/FoodTruckEntry.h"
#include "game/orders/truck/menus/FoodTruckLevelUpMenu.h"
#include "game/orders/truck/menus/FoodTruckMenu.h"
#include "game/orders/truck/menus/FoodTruckOrderDetail.h"
#include "game/orders/truck/menus/FoodTruckRewardMenu.h"

void RegisterFoodTruck() {
    // The strings are keys that the data must spell the same way. A class can be renamed freely as
    // long as its string stays.
    ItemComponentXmlToTypeMappings::AddMapping<FoodTruckComponentDescription>("foodTruckBuilding");
    XmlToTypeMappings::AddMapping<FoodTruckOrderItemDescription>("foodTruckOrder");
    XmlToTypeMappings::AddMapping<FoodTruckOrderTemplateDescription>("orderTemplate");
    QuestTaskXmlToTypeMappings::AddMapping<UpgradeFoodTruckTaskDescription>("upgradeFoodTruck");

    NotificationXmlToTypeMappings::AddMapping<CompletableFoodTruckOrderNotificationDescription>(
        "completableFoodTruckOrderNotification");
    NotificationXmlToTypeMappings::AddMapping<FoodTruckArriveNotificationDescription>("foodTruckArriveNotification");
    NotificationXmlToTypeMappings::AddMapping<FoodTruckLeaveNotificationDescription>("foodTruckLeaveNotification");

    // Here the key equals the class name, but it is still a separate string that a rename does not
    // change.
    RegisterComponent<FoodTruckAnimationEvents>("FoodTruckAnimationEvents");
    RegisterComponent<FoodTruckSign>("FoodTruckSign");

    RegisterComponent<FoodTruckAwayMenu>("FoodTruckAwayMenu");
    RegisterComponent<FoodTruckEntry>("FoodTruckEntry");
    RegisterComponent<FoodTruckLevelUpMenu>("FoodTruckLevelUpMenu");
    RegisterComponent<FoodTruckMenu>("FoodTruckMenu");
    RegisterComponent<FoodTruckOrderDetail>("FoodTruckOrderDetail");
    RegisterComponent<FoodTruckRewardMenu>("FoodTruckRewardMenu");
    // This type and the two after it have no header of their own name among the includes, so check
    // for them before dropping one that looks unused.
    RegisterComponent<FoodTruckUpgradeBonusEntry>("FoodTruckUpgradeBonusEntry");
    RegisterComponent<FoodTruckUpgradeConfirmMenu>("FoodTruckUpgradeConfirmMenu");
    RegisterComponent<LevelPadlock>("LevelPadlock");
}
