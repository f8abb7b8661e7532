#pragma once

#include <vector>

#include "game/gamedata/descriptions/Description.h"

/// <orderTypeReward>: what one unit pays in a restaurant order of one type.
class RestaurantOrderTypeRewardDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int orderType = 0;
    int servingCoin = 0;
    int servingExp = 0;
};

/// The serving rewards of a description that lists them by order type. A type that is not listed pays nothing.
class RestaurantOrderTypeRewards {
public:
    static constexpr int kDefaultOrderType = 0;

    /// Null when the type is not listed.
    RestaurantOrderTypeRewardDescription* GetRewardOrderTypeDescription(int orderType) const;
    int GetCoinReward(int orderType) const;
    int GetExpReward(int orderType) const;
    int GetDefaultCoinReward() const { return GetCoinReward(kDefaultOrderType); }
    int GetDefaultExpReward() const { return GetExpReward(kDefaultOrderType); }

    std::vector<Ptr<RestaurantOrderTypeRewardDescription>> orderTypeRewards;
};
