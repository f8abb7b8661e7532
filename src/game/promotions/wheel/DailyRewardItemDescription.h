#pragma once

#include <vector>

#include "game/items/ItemDescription.h"

class AmountCostDescription;
class CostGroupDescription;
class LootReward;
class LootSubEntryDescription;

/// <spin>: the price of one bought spin.
class DailyRewardSpinDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// The group's first cost, or null when that is not an amount.
    AmountCostDescription* GetCost() const;

    Ptr<CostGroupDescription> costDescription;
};

/// <slot>: a slot of the wheel, numbered from 1, in which a candidate may appear.
class DailyRewardSlotRewardSlotDescription : public Description {};

/// <level>: from this player level on, a candidate weighs so much.
class DailyRewardSlotRewardLevelDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int level = 0;
    int weight = 0;
};

/// <slotReward>: one reward that may be drawn for some slots.
class DailyRewardSlotRewardDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    bool ContainsSlot(int slotId) const;
    /// The weight of the highest level entry at or below `level`; 0 when there is none.
    int GetWeightAtLevel(int level) const;
    /// Null without a reward.
    Ptr<LootReward> CreateReward() const;

    std::vector<Ptr<DailyRewardSlotRewardSlotDescription>> slots;
    /// In rising order of level.
    std::vector<Ptr<DailyRewardSlotRewardLevelDescription>> levels;
    Ptr<LootSubEntryDescription> reward;
};

/// <dailyReward>: the daily wheel's prices and candidate rewards. The game data give exactly one.
class DailyRewardItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void InitializeFromXml(const XmlElement& element) override;
    Ptr<Item::BaseItem> CreateItem() override;

    /// Heat granted with every prize, times the multiplier.
    int heat = 0;
    /// In rising order of id.
    std::vector<Ptr<DailyRewardSpinDescription>> spins;
    std::vector<Ptr<DailyRewardSlotRewardDescription>> slotRewards;
};
