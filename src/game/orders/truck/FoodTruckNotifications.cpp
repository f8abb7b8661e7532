/*
 * Works out, from the local player's current truck order, which reminders to schedule and in how
 * many seconds. Each description looks the order up afresh, returns an empty list when the order
 * is missing or in the wrong phase, and otherwise turns the remaining time into NotifyIn calls.
 */
#include "game/orders/truck/FoodTruckNotifications.h"

#include <algorithm>
#include <set>

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/restaurant/OrderNotifications.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

const FoodTruckOrderItem* LocalOrder() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->FindItemWithType<FoodTruckOrderItem>() : nullptr;
}

}  // namespace

PendingNotifications CompletableFoodTruckOrderNotificationDescription::CreatePendingNotifications() const {
    const FoodTruckOrderItem* order = LocalOrder();
    if (!order || !order->IsRunning()) {
        return {};
    }
    PendingNotifications notifications;
    std::set<int> seenIngredients;
    for (const FoodTruckOrderIngredient* line : order->OrderIngredients()) {
        // The tests run from left to right, so a complete or stale line does not mark its
        // ingredient as seen. If the first of two lines for the same ingredient is filled, the
        // second is still looked at; if both are open, only the first is.
        if (line->IsComplete() || line->IsStale() || !seenIngredients.insert(line->IngredientId()).second) {
            continue;
        }
        const std::optional<float> wait =
            CompletableOrderNotificationDescription::CanCompleteOrderIngredient(*line, *order->Owner());
        // No value, or a wait of zero, leaves nothing to announce later.
        if (wait && *wait > 0) {
            const std::string name = Utils::LocalizationUtils::Get(line->ingredientItemDescription->Name());
            Utils::LocalizationUtils::SetTempReplacementText("ingredient", name);
            notifications.push_back(NotifyIn(*wait));
        }
    }
    return notifications;
}

PendingNotifications FoodTruckArriveNotificationDescription::CreatePendingNotifications() const {
    const FoodTruckOrderItem* order = LocalOrder();
    if (!order || !order->cooldown->HasStarted() || !order->IsInPreview()) {
        return {};
    }
    const DateTime now = NowUtc();
    float seconds = order->cooldown->GetTimeLeft(now);
    const Item::BaseItem* truck = order->Owner()->FindItem(ZarvoConstants::FOOD_TRUCK_BUILDING_ID);
    const auto* works = truck ? truck->FindComponent<Item::BuildableBuildingComponent>() : nullptr;
    // Building works can outlast the cooldown, so the longer wait counts: 60 seconds of cooldown
    // and 300 of building give 300.
    if (works && works->IsBuilding(now)) {
        seconds = std::max(seconds, works->GetBuildingTimeLeft(now));
    }
    return {NotifyIn(seconds)};
}

void FoodTruckLeaveNotificationDescription::DeclareFields(XmlFields& fields) {
    NotificationDescription::DeclareFields(fields);
    fields.Seconds("timeLeft", timeLeft);
    fields.Attribute("ordersLeft", ordersLeft);
}

PendingNotifications FoodTruckLeaveNotificationDescription::CreatePendingNotifications() const {
    const FoodTruckOrderItem* order = LocalOrder();
    if (!order || order->IsAway() || order->IsExpired()) {
        return {};
    }
    const float stayLeft = order->duration->GetTimeLeft(NowUtc());
    const auto openLines = std::ssize(order->OrderIngredients()) - order->GetNumberOfCompletedSubOrders();
    // The moment must still lie ahead, and both limits are exclusive. With timeLeft 600 and
    // ordersLeft 3, a truck that stays 1000 more seconds with 2 open lines is announced in 400
    // seconds; with 3 open lines it is not.
    if (stayLeft <= timeLeft || openLines >= ordersLeft) {
        return {};
    }
    Utils::LocalizationUtils::SetTempReplacementText("count", openLines);
    return {NotifyIn(stayLeft - timeLeft)};
}
