/*
 * Works out when a restaurant order is worth a notification, from the state of the player's
 * kitchens and timers. For classic orders it estimates a wait for each line, takes the longest as
 * the order's wait, and picks a text by the number of lines. For the bonus order it reads the time
 * left on the order's discard timer. Both start from global instances and yield an empty list when
 * these are not there.
 */
#include "game/orders/restaurant/OrderNotifications.h"

#include <algorithm>

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"

// Gathers the finishing times from the buildings that make the ingredient, sorts them and takes
// the one that fills the gap. With 5 needed, 3 in stock and times of 50, 10 and 30, 2 are missing,
// so the answer is the second shortest, 30. A line without an ingredient counts as filled.
std::optional<float> CompletableOrderNotificationDescription::CanCompleteOrderIngredient(const OrderIngredient& line,
                                                                                         const LocalPlayer& player) {
    const IngredientItemDescription* ingredient = line.ingredientItemDescription;
    const int missing = ingredient ? line.count - player.GetItemCount(ingredient->id) : 0;
    if (missing <= 0) {
        return 0.0f;
    }

    std::vector<float> times;
    for (const Item::BaseItem* producer : player.FindAllItems(ingredient->producerId)) {
        if (const auto* kitchen = producer->FindComponent<Item::FoodBuildingComponent>()) {
            const std::vector<float> here = kitchen->GetTimesLeftToCompleteIngredient(ingredient, NowUtc());
            times.insert(times.end(), here.begin(), here.end());
        }
    }
    if (std::ssize(times) < missing) {
        return std::nullopt;
    }
    std::ranges::sort(times);
    return times[missing - 1];
}

void CompletableOrderNotificationDescription::DeclareFields(XmlFields& fields) {
    NotificationDescription::DeclareFields(fields);
    fields.Attribute("textId2", textId2);
}

PendingNotifications CompletableOrderNotificationDescription::CreatePendingNotifications() const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return {};
    }
    PendingNotifications notifications;
    for (const RestaurantClassicOrderItem* order : player->FindAllItemsWithType<RestaurantClassicOrderItem>()) {
        if (const auto notification = order->IsDiscarded() ? std::nullopt : NotifyWhenCompletable(*order)) {
            notifications.push_back(*notification);
        }
    }
    return notifications;
}

std::optional<PendingNotification> CompletableOrderNotificationDescription::NotifyWhenCompletable(
    const OrderItem& order) const {
    float seconds = 0;
    const IngredientItemDescription* finest = nullptr;
    for (const OrderIngredient* line : order.OrderIngredients()) {
        const std::optional<float> wait = CanCompleteOrderIngredient(*line, *order.Owner());
        if (!wait) {
            return std::nullopt;
        }
        // Lines cook side by side, so the slowest decides: waits of 0, 40 and 25 give 40.
        seconds = std::max(seconds, *wait);
        const IngredientItemDescription* ingredient = line->ingredientItemDescription;
        if (ingredient && (!finest || ingredient->GetLevelRequirement() > finest->GetLevelRequirement())) {
            finest = ingredient;
        }
    }
    // Besides dropping orders that are ready, this guards the next step: a wait above 0 can come
    // only from a line with an ingredient, so finest is set from here on.
    if (seconds <= 0) {
        return std::nullopt;
    }
    Utils::LocalizationUtils::SetTempReplacementText("ingredient", Utils::LocalizationUtils::Get(finest->Name()));
    return NotifyIn(seconds, order.OrderIngredients().size() > 1 ? textId2 : textId);
}

PendingNotifications BonusOrderReloadedNotificationDescription::CreatePendingNotifications() const {
    const RestaurantOrdersManager* manager = RestaurantOrdersManager::Instance();
    const RestaurantBonusOrderItem* order = manager ? manager->BonusOrderItem() : nullptr;
    // A notification makes sense only while the timer runs, not before it starts or after it ends.
    if (!order || !order->IsDiscarded() || order->IsDiscardFinished(NowUtc())) {
        return {};
    }
    return {NotifyIn(order->GetDiscardTimeLeft(NowUtc()))};
}
