#pragma once

#include "game/items/rewards/LootValueReward.h"

/// Experience.
class LootExpReward : public LootValueReward {
public:
    static constexpr int kExpPerRewardlet = 10;

    explicit LootExpReward(int amount = 0) : LootValueReward(amount, kExpPerRewardlet) {}

    void AddToPlayer(LocalPlayer& player) override;
    void SetEarnEventParameters(AnalyticsEvent* event) const override;
    void NotifyEarnEvent(LocalPlayer& player, AnalyticsEvent* event) const override;

    OptionalText GetName() const override { return TextWithAmount("XPAmount"); }
    OptionalText GetNameWithoutCount() const override { return TextWithoutAmount("XPAmount"); }
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* CreateRewardletIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;
    Sound* GetRewardletAudioClip() const override;

    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootExpReward>(newAmount); }

protected:
    Ptr<LootValueRewardNode> WriteLootValueRewardNode() const override;
};
