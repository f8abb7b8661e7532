#pragma once

#include "game/items/rewards/LootContextValueReward.h"

class BondExpLootContext;

/// Bond experience for the pet that its context names; without such a context it is not valid. Its icons fly to the
/// pet's bond bar.
class LootBondExpReward : public LootContextValueReward {
public:
    static constexpr int BOND_EXP_PER_REWARDLET = 5;

    explicit LootBondExpReward(int amount = 0) : LootContextValueReward(amount, BOND_EXP_PER_REWARDLET) {}

    bool IsValid(LootContext& context) const override;
    void AddToPlayer(LootContext& context) override;
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;

    Ptr<LootReward> CreateLootReward(int newAmount) const override;

    /// The context it was credited in; null before.
    Ptr<BondExpLootContext> bondExpLootContext;
};

/// Bond experience that waits in the pet's house for the next collection. Its icons fly to the house.
class LootPendingBondExpReward : public LootBondExpReward {
public:
    explicit LootPendingBondExpReward(int amount = 0) : LootBondExpReward(amount) {}

    void AddToPlayer(LootContext& context) override;

    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;

    Ptr<LootReward> CreateLootReward(int newAmount) const override;
};
