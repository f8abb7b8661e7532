#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/rewards/LootValueReward.h"

/// Where heat flies to: the HUD's heat slider, which shows the current level's heat against its points.
class HeatSliderTarget : public Utils::SingletonBehaviour<HeatSliderTarget> {
public:
    void OnCreated() override;
    /// The chef challenge comes with the world, which may be younger than the HUD.
    void OnEnabled() override;
    void OnDestroyed() override { RemoveInstance(); }
};

/// Heat for the player's chef challenge, which counts only while a challenge runs.
class LootHeatReward : public LootValueReward {
public:
    static constexpr int HEAT_PER_REWARDLET = 10;

    explicit LootHeatReward(int amount = 0) : LootValueReward(amount, HEAT_PER_REWARDLET) {}

    bool IsValid(LocalPlayer& player) const override;
    void AddToPlayer(LocalPlayer& player) override;
    void SetEarnEventParameters(AnalyticsEvent* event) const override;
    void NotifyEarnEvent(LocalPlayer& player, AnalyticsEvent* event) const override;

    OptionalText GetName() const override { return TextWithAmount("HeatAmount"); }
    OptionalText GetNameWithoutCount() const override { return TextWithoutAmount("Heat"); }
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* CreateRewardletIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;
    Sound* GetRewardletAudioClip() const override;

    Ptr<LootReward> CreateLootReward(int newAmount) const override { return Make<LootHeatReward>(newAmount); }

protected:
    Ptr<LootValueRewardNode> WriteLootValueRewardNode() const override;
};
