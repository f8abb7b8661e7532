#pragma once

#include "game/items/rewards/LootCurrencyReward.h"

/// Cash of either kind, which look alike to the player.
class LootCashReward : public LootCurrencyReward {
public:
    static constexpr int kCashPerRewardlet = 1;

protected:
    explicit LootCashReward(int amount);
};

/// Cash that was bought.
class LootPaidCashReward : public LootCashReward {
public:
    explicit LootPaidCashReward(int amount = 0) : LootCashReward(amount) {}

    void AddToPlayer(LocalPlayer& player) override;
    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootPaidCashReward>(newAmount); }

protected:
    void NotifyEarned(GameEventManager& events) const override;
    Ptr<LootValueRewardNode> WriteLootValueRewardNode() const override;
};

/// Cash that was earned in play.
class LootPromoCashReward : public LootCashReward {
public:
    explicit LootPromoCashReward(int amount = 0) : LootCashReward(amount) {}

    void AddToPlayer(LocalPlayer& player) override;
    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootPromoCashReward>(newAmount); }

protected:
    void NotifyEarned(GameEventManager& events) const override;
    Ptr<LootValueRewardNode> WriteLootValueRewardNode() const override;
};
