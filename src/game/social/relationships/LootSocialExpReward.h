#pragma once

#include "game/items/rewards/LootContextValueReward.h"

class SocialExpLootContext;

/// Social experience for the relationship with the friend that its context names. Without such a context, or without
/// a relationship with him, it is not valid. Its icons fly to the HUD's relationship slider.
class LootSocialExpReward : public LootContextValueReward {
public:
    static constexpr int SOCIAL_EXP_PER_REWARDLET = 100;

    explicit LootSocialExpReward(int amount = 0) : LootContextValueReward(amount, SOCIAL_EXP_PER_REWARDLET) {}

    bool IsValid(LocalPlayer& /*player*/) const override { return false; }
    bool IsValid(LootContext& context) const override;
    void AddToPlayer(LootContext& context) override;
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;

    Ptr<LootReward> CreateLootReward(int newAmount) const override;

    /// The context it was credited in; null before.
    Ptr<SocialExpLootContext> socialExpLootContext;
};
