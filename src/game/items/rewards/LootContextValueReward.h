#pragma once

#include <string>

#include "game/items/rewards/LootValueReward.h"

/// An amount that only a loot context can credit, such as experience for the pet or the friend that the context
/// names: credited to the player alone it does nothing, it sends no earn event of its own, and its name is its
/// amount.
class LootContextValueReward : public LootValueReward {
public:
    using LootReward::AddToPlayer;

    void AddToPlayer(LocalPlayer& /*player*/) override {}
    void SetEarnEventParameters(AnalyticsEvent* /*event*/) const override {}
    void NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* /*event*/) const override {}

    OptionalText GetName() const override { return std::to_string(amount); }

protected:
    using LootValueReward::LootValueReward;
};
