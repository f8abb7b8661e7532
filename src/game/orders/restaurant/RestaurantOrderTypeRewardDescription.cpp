/*
 * Reads from the XML what one unit pays for an order type, and answers coin and exp queries
 * through one shared linear search of the listed types.
 */
#include "game/orders/restaurant/RestaurantOrderTypeRewardDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"

void RestaurantOrderTypeRewardDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("orderType", orderType);
    fields.Attribute("servingCoin", servingCoin);
    fields.Attribute("servingExp", servingExp);
}

// The first match wins if a type is listed twice. Null for an unlisted type is what lets both
// getters below fall back to 0.
RestaurantOrderTypeRewardDescription* RestaurantOrderTypeRewards::GetRewardOrderTypeDescription(int orderType) const {
    for (RestaurantOrderTypeRewardDescription* reward : orderTypeRewards) {
        if (reward->orderType == orderType) {
            return reward;
        }
    }
    return nullptr;
}

int RestaurantOrderTypeRewards::GetCoinReward(int orderType) const {
    const RestaurantOrderTypeRewardDescription* reward = GetRewardOrderTypeDescription(orderType);
    return reward ? reward->servingCoin : 0;
}

int RestaurantOrderTypeRewards::GetExpReward(int orderType) const {
    const RestaurantOrderTypeRewardDescription* reward = GetRewardOrderTypeDescription(orderType);
    return reward ? reward->servingExp : 0;
}
