#pragma once

#include "game/items/rewards/LootValueReward.h"

/// Cash of either kind, which look alike to the player.
class LootCashReward : public LootValueReward {
public:
    static constexpr int kCashPerRewardlet = 1;

    void SetEarnEventParameters(AnalyticsEvent* event) const override;

    OptionalText GetName() const override { return TextWithAmount("DiamondAmount"); }
    OptionalText GetNameWithoutCount() const override { return TextWithoutAmount("DiamondAmount"); }
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* CreateRewardletIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;
    Sound* GetRewardletAudioClip() const override;

protected:
    explicit LootCashReward(int amount) : LootValueReward(amount, kCashPerRewardlet) {}
};

/// Cash that was bought.
class LootPaidCashReward : public LootCashReward {
public:
    explicit LootPaidCashReward(int amount = 0) : LootCashReward(amount) {}

    void AddToPlayer(LocalPlayer& player) override;
    void NotifyEarnEvent(LocalPlayer& player, AnalyticsEvent* event) const override;
    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootPaidCashReward>(newAmount); }

protected:
    Ptr<LootValueRewardNode> WriteLootValueRewardNode() const override;
};

/// Cash that was earned in play.
class LootPromoCashReward : public LootCashReward {
public:
    explicit LootPromoCashReward(int amount = 0) : LootCashReward(amount) {}

    void AddToPlayer(LocalPlayer& player) override;
    void NotifyEarnEvent(LocalPlayer& player, AnalyticsEvent* event) const override;
    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootPromoCashReward>(newAmount); }

protected:
    Ptr<LootValueRewardNode> WriteLootValueRewardNode() const override;
};
