#pragma once

#include "game/items/rewards/LootReward.h"

/// A slot of the daily wheel that credits nothing: the wheel spins again and multiplies that prize.
class LootMultiplierReward : public LootReward {
public:
    explicit LootMultiplierReward(int factor = 0) : factor(factor) {}

    void AddToPlayer(LocalPlayer& /*player*/) override {}
    void SetEarnEventParameters(AnalyticsEvent* /*event*/) const override {}
    void NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* /*event*/) const override {}

    OptionalText GetName() const override;
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;
    Ptr<LootReward> Clone() const override { return Make<LootMultiplierReward>(factor); }

    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    int factor;
};
