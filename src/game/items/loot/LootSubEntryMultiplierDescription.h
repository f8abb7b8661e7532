#pragma once

#include "game/items/loot/LootSubEntryDescription.h"

/// <multiplier>: a free spin of the wheel, with its prize multiplied.
class LootSubEntryMultiplierDescription : public LootSubEntryDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<LootReward> CreateLootReward() const override;
    bool IsIdenticalToReward(const LootReward* reward) const override;
    bool RewardTypeEquals(const LootReward* reward) const override;

    int multiplier = 1;
};
