#pragma once

#include "game/items/rewards/LootValueReward.h"

/// Points for the help bar, earned by helping another player while the bar takes them. Its icons fly to the bar, and
/// while the bar cools down its icon says so.
class LootHelpExpReward : public LootValueReward {
public:
    static constexpr int HELP_EXP_PER_REWARDLET = 10;

    explicit LootHelpExpReward(int amount = 0) : LootValueReward(amount, HELP_EXP_PER_REWARDLET) {}

    bool IsValid(LocalPlayer& player) const override;
    void AddToPlayer(LocalPlayer& player) override;
    void SetEarnEventParameters(AnalyticsEvent* /*event*/) const override {}
    void NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* /*event*/) const override {}

    OptionalText GetName() const override;
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* CreateRewardletIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;

    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootHelpExpReward>(newAmount); }

protected:
    Ptr<LootValueRewardNode> WriteLootValueRewardNode() const override;
};
