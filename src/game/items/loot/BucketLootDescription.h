#pragma once

#include "game/foundation/utils/RandomUtils.h"
#include "game/items/loot/LootDescription.h"

/// One draw of a mystery box's bucket.
class BucketLootDescription : public LootDescription, public Utils::Weightable {
public:
    static constexpr int DEFAULT_WEIGHT = 1;

    void DeclareFields(XmlFields& fields) override;

    int GetWeight() const override { return weight; }
    /// Whether it can give a reward of this kind. Nested groups are not searched.
    bool ContainsReward(const LootReward* reward) const;

    int weight = DEFAULT_WEIGHT;
};
