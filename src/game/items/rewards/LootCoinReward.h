#pragma once

#include "game/items/rewards/LootValueReward.h"

/// Coins.
class LootCoinReward : public LootValueReward {
public:
    static constexpr int kCoinsPerRewardlet = 50;

    explicit LootCoinReward(int amount = 0) : LootValueReward(amount, kCoinsPerRewardlet) {}

    void AddToPlayer(LocalPlayer& player) override;
    void SetEarnEventParameters(AnalyticsEvent* event) const override;
    void NotifyEarnEvent(LocalPlayer& player, AnalyticsEvent* event) const override;

    OptionalText GetName() const override { return TextWithAmount("GoldAmount"); }
    OptionalText GetNameWithoutCount() const override { return TextWithoutAmount("GoldAmount"); }
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* CreateRewardletIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;
    Sound* GetRewardletAudioClip() const override;

    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootCoinReward>(newAmount); }

protected:
    Ptr<LootValueRewardNode> WriteLootValueRewardNode() const override;
};
