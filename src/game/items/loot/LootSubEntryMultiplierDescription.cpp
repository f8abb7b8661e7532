/*
 * Makes a multiplier reward from a factor, and recognises such rewards either by kind or by exact
 * factor.
 */
#include "game/items/loot/LootSubEntryMultiplierDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/rewards/LootMultiplierReward.h"

void LootSubEntryMultiplierDescription::DeclareFields(XmlFields& fields) {
    LootSubEntryDescription::DeclareFields(fields);
    // The factor is 1 when the attribute is absent.
    fields.Attribute("factor", multiplier, 1);
}

Ptr<LootReward> LootSubEntryMultiplierDescription::CreateLootReward() const {
    return Make<LootMultiplierReward>(multiplier);
}

bool LootSubEntryMultiplierDescription::IsIdenticalToReward(const LootReward* reward) const {
    const auto* spin = As<LootMultiplierReward>(reward);
    // An entry with factor 2 matches a reward of factor 2 only, while RewardTypeEquals accepts any
    // factor.
    return spin && spin->factor == multiplier;
}

bool LootSubEntryMultiplierDescription::RewardTypeEquals(const LootReward* reward) const {
    return As<LootMultiplierReward>(reward) != nullptr;
}
