#pragma once

#include "game/items/rewards/LootValueReward.h"

class SocialExpLootContext;

/// Social experience for the relationship with the friend that its context names. Without such a context, or without
/// a relationship with him, it is not valid. Its icons fly to the HUD's relationship slider.
class LootSocialExpReward : public LootValueReward {
public:
    static constexpr int SOCIAL_EXP_PER_REWARDLET = 100;

    explicit LootSocialExpReward(int amount = 0) : LootValueReward(amount, SOCIAL_EXP_PER_REWARDLET) {}

    bool IsValid(LocalPlayer& /*player*/) const override { return false; }
    bool IsValid(LootContext& context) const override;
    void AddToPlayer(LocalPlayer& /*player*/) override {}
    void AddToPlayer(LootContext& context) override;
    void SetEarnEventParameters(AnalyticsEvent* /*event*/) const override {}
    void NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* /*event*/) const override {}

    OptionalText GetName() const override { return std::to_string(amount); }
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;

    Ptr<LootReward> CreateLootReward(int newAmount) const override;

    /// The context it was credited in; null before.
    Ptr<SocialExpLootContext> socialExpLootContext;
};
