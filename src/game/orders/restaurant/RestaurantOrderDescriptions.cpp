/*
 * Loads the game data that restaurant orders are made from and turns it into order items. Each
 * created order keeps a link to the description that made it and reads its settings from there.
 * Classic descriptions hold several weighted order types and ready-made orders, while a bonus
 * description has a single type and a mystery box.
 */
#include "game/orders/restaurant/RestaurantOrderDescriptions.h"

#include <limits>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/drops/MysteryBox.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"

void RestaurantOrderTypeDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("orderType", orderType);
    fields.Attribute("minExp", minExp);
    fields.Attribute("maxExp", maxExp);
    // The fallback is the largest int, so a type that gives no maxCount is in effect uncapped and
    // not limited to 0.
    fields.Attribute("maxCount", maxCount, std::numeric_limits<int>::max());
    fields.Attribute("weight", weight);
}

void RestaurantOrderItemDescription::DeclareFields(XmlFields& fields) {
    OrderItemDescription::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("heat", heat);
    fields.Children("uniqueItemCounts", "uniqueItemCount", uniqueItemCounts);
}

int RestaurantOrderItemDescription::PickUniqueItemCount() const {
    const auto picked = Utils::RandomUtils::PickRandomWeightable(uniqueItemCounts);
    return picked ? picked->count : 1;
}

void RestaurantClassicOrderItemDescription::DeclareFields(XmlFields& fields) {
    RestaurantOrderItemDescription::DeclareFields(fields);
    fields.Attribute("predefinedOrderChance", predefinedOrderChance);
    fields.Children("orderType", ordersTypes);
    fields.Children("predefinedOrders", "predefinedOrder", predefinedOrders);
}

Ptr<OrderItem> RestaurantClassicOrderItemDescription::CreateOrderItem() {
    return Make<RestaurantClassicOrderItem>(this);
}

// The order comes back with its lines and reward multipliers set, but without an owner.
Ptr<RestaurantClassicOrderItem> RestaurantClassicOrderItemDescription::CreatePredefinedOrderItem(
    const OrderItemPredefinedOrderDescription& predefined) {
    const auto order = Make<RestaurantClassicOrderItem>(this);
    order->SetPredefinedOrder(predefined);
    return order;
}

RestaurantOrderTypeDescription* RestaurantClassicOrderItemDescription::GetOrderTypeDescription(int orderType) const {
    // The first entry wins if a type is listed twice.
    for (RestaurantOrderTypeDescription* type : ordersTypes) {
        if (type->orderType == orderType) {
            return type;
        }
    }
    return nullptr;
}

int RestaurantClassicOrderItemDescription::GetTotalWeight() const {
    int total = 0;
    for (const RestaurantOrderTypeDescription* type : ordersTypes) {
        total += type->weight;
    }
    return total;
}

bool RestaurantClassicOrderItemDescription::PickPredefinedOrderChance() const {
    // The draw is compared with a percentage: at 30, a draw of 12.5 passes and one of 45 does not,
    // and at 100 every draw passes.
    return Utils::RandomUtils::RangeFloat(0, 100) <= static_cast<float>(predefinedOrderChance);
}

void RestaurantBonusOrderItemDescription::DeclareFields(XmlFields& fields) {
    RestaurantOrderItemDescription::DeclareFields(fields);
    fields.Attribute("mysteryBoxId", mysteryBoxItemDescription);
    fields.Child("orderType", orderTypeDescription);
}

Ptr<OrderItem> RestaurantBonusOrderItemDescription::CreateOrderItem() {
    return Make<RestaurantBonusOrderItem>(this);
}
