/*
 * Loot sub-entries whose reward is a plain number. A roll enters through CreateLootReward, which
 * draws an amount with GetValue and passes it to the CreateLootRewardWithAmount of the concrete
 * kind. A kind therefore supplies the reward for a given amount and the test for its reward type,
 * while the range and the draw stay in the base class.
 */
#pragma once

#include "game/items/loot/LootSubEntryDescription.h"

/// An amount, drawn from "min" to "max" with both included.
class LootSubEntryValueDescription : public LootSubEntryDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    int GetValue() const;
    // Final, so that a kind cannot replace the draw. With a min of 10 and a max of 20, the amount
    // passed on is one of the eleven values from 10 to 20.
    Ptr<LootReward> CreateLootReward() const final { return CreateLootRewardWithAmount(GetValue()); }
    // Receives the amount already drawn, so an implementation has no need to look at min or max
    // again.
    virtual Ptr<LootReward> CreateLootRewardWithAmount(int amount) const = 0;
    /// Any value reward of the lowest amount.
    bool IsIdenticalToReward(const LootReward* reward) const override;

    // A range left at its defaults holds the single value 0.
    int min = 0;
    int max = 0;

protected:
    /// "Coin: 10-20 / weight: 1".
    std::string RangeDisplay(const std::string& label) const;
};

/// <coin>
class LootSubEntryCoinDescription : public LootSubEntryValueDescription {
public:
    std::string GetLootDiffToolDisplay() const override { return RangeDisplay("Coin"); }
    Ptr<LootReward> CreateLootRewardWithAmount(int amount) const override;
    // Coins replace the base comparison, while experience, bond experience and social experience
    // keep it.
    bool IsIdenticalToReward(const LootReward* reward) const override;
    bool RewardTypeEquals(const LootReward* reward) const override;
};

/// <exp>
class LootSubEntryExpDescription : public LootSubEntryValueDescription {
public:
    std::string GetLootDiffToolDisplay() const override { return RangeDisplay("Exp"); }
    Ptr<LootReward> CreateLootRewardWithAmount(int amount) const override;
    bool RewardTypeEquals(const LootReward* reward) const override;
};

/// <bondExp>, for the pet of the loot's context.
class LootSubEntryBondExpDescription : public LootSubEntryValueDescription {
public:
    std::string GetLootDiffToolDisplay() const override { return RangeDisplay("BondExp"); }
    Ptr<LootReward> CreateLootRewardWithAmount(int amount) const override;
    bool RewardTypeEquals(const LootReward* reward) const override;
};

/// <socialExp>: social experience for the relationship with the friend whom the grant names.
class LootSubEntrySocialExpDescription : public LootSubEntryValueDescription {
public:
    std::string GetLootDiffToolDisplay() const override { return RangeDisplay("SocialExp"); }
    Ptr<LootReward> CreateLootRewardWithAmount(int amount) const override;
    bool RewardTypeEquals(const LootReward* reward) const override;
};

/// <cash>, which is promotional cash.
class LootSubEntryPromoCashDescription : public LootSubEntryValueDescription {
public:
    Ptr<LootReward> CreateLootRewardWithAmount(int amount) const override;
    // Both kinds of cash bring their own comparison too, in place of the one on the lowest amount
    // alone.
    bool IsIdenticalToReward(const LootReward* reward) const override;
    bool RewardTypeEquals(const LootReward* reward) const override;
};

/// <paidCash>
class LootSubEntryPaidCashDescription : public LootSubEntryValueDescription {
public:
    std::string GetLootDiffToolDisplay() const override { return RangeDisplay("Paid cash"); }
    Ptr<LootReward> CreateLootRewardWithAmount(int amount) const override;
    bool IsIdenticalToReward(const LootReward* reward) const override;
    bool RewardTypeEquals(const LootReward* reward) const override;
};
