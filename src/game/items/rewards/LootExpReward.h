/*
 * Makes experience a currency reward that flies in pieces of at most 10: 25 gives 10, 10 and 5.
 */
#pragma once

#include "game/items/rewards/LootCurrencyReward.h"

/// Experience.
class LootExpReward : public LootCurrencyReward {
public:
    static constexpr int EXP_PER_REWARDLET = 10;

    explicit LootExpReward(int amount = 0);

    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootExpReward>(newAmount); }
};
