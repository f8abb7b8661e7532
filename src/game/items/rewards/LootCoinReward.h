/*
 * Makes coins a currency reward that flies in pieces of at most 50: 120 coins give 50, 50 and 20.
 */
#pragma once

#include "game/items/rewards/LootCurrencyReward.h"

/// Coins.
class LootCoinReward : public LootCurrencyReward {
public:
    static constexpr int COINS_PER_REWARDLET = 50;

    explicit LootCoinReward(int amount = 0);

    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootCoinReward>(newAmount); }
};
