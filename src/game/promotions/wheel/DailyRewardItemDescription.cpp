/*
 * Reads the wheel's prices and candidate rewards from the game data and answers the questions that
 * the item asks while it prices a spin or draws a slot. A candidate takes part in a draw when it
 * lists the slot and has a positive weight at the player's level.
 */
#include "game/promotions/wheel/DailyRewardItemDescription.h"

#include <algorithm>
#include <ranges>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/costs/AmountCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/LootSubEntryDescription.h"
#include "game/items/rewards/LootReward.h"
#include "game/promotions/wheel/DailyRewardItem.h"

void DailyRewardSpinDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("cost", costDescription);
}

AmountCostDescription* DailyRewardSpinDescription::GetCost() const {
    if (!costDescription || costDescription->costs.empty()) {
        return nullptr;
    }
    return As<AmountCostDescription>(costDescription->costs.front());
}

void DailyRewardSlotRewardLevelDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("weight", weight);
}

void DailyRewardSlotRewardDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("slot", slots);
    fields.Children("level", levels);
    fields.Kind<LootSubEntryXmlToTypeMappings>("reward", reward);
}

bool DailyRewardSlotRewardDescription::ContainsSlot(int slotId) const {
    return std::ranges::any_of(slots,
                               [&](const DailyRewardSlotRewardSlotDescription* slot) { return slot->id == slotId; });
}

// Searches from the back, so the first match is the highest level reached; this relies on the
// entries standing in rising order, as nothing here sorts them. With weight 10 from level 1 and 5
// from level 20, level 25 gives 5 and level 12 gives 10.
int DailyRewardSlotRewardDescription::GetWeightAtLevel(int level) const {
    for (const DailyRewardSlotRewardLevelDescription* entry : levels | std::views::reverse) {
        if (entry->level <= level) {
            return entry->weight;
        }
    }
    return 0;
}

Ptr<LootReward> DailyRewardSlotRewardDescription::CreateReward() const {
    return reward ? reward->CreateLootReward() : nullptr;
}

void DailyRewardItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("heat", heat);
    fields.Children("spinCost", "spin", spins);
    fields.Children("slotRewards", "slotReward", slotRewards);
}

void DailyRewardItemDescription::InitializeFromXml(const XmlElement& element) {
    ItemDescription::InitializeFromXml(element);
    // The item uses its spin count as an index into this list, so the order decides which price
    // applies. The sort must follow the base call, which reads the entries; prices with equal ids
    // keep their order from the data.
    std::ranges::stable_sort(spins, {}, [](const DailyRewardSpinDescription* spin) { return spin->id; });
}

Ptr<Item::BaseItem> DailyRewardItemDescription::CreateItem() {
    return Make<DailyRewardItem>(this);
}
