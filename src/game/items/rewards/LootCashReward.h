#pragma once

#include "game/items/rewards/LootCurrencyReward.h"

/// Cash of either kind, which look alike to the player.
class LootCashReward : public LootCurrencyReward {
public:
    static constexpr int CASH_PER_REWARDLET = 1;

protected:
    using LootCurrencyReward::LootCurrencyReward;
};

/// Cash that was bought.
class LootPaidCashReward : public LootCashReward {
public:
    explicit LootPaidCashReward(int amount = 0);

    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootPaidCashReward>(newAmount); }
};

/// Cash that was earned in play.
class LootPromoCashReward : public LootCashReward {
public:
    explicit LootPromoCashReward(int amount = 0);

    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootPromoCashReward>(newAmount); }
};
