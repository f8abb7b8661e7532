/*
 * Gives a loot table a weight, so that it can be drawn among others, and tells which kinds of
 * reward it holds.
 */
#include "game/items/loot/BucketLootDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"

void BucketLootDescription::DeclareFields(XmlFields& fields) {
    LootDescription::DeclareFields(fields);
    fields.Attribute("weight", weight, DEFAULT_WEIGHT);
}

bool BucketLootDescription::ContainsReward(const LootReward* reward) const {
    for (const LootEntryDescription* entry : entries) {
        for (const LootSubEntryDescription* subEntry : entry->subEntryGroup->entries) {
            // A group answers false here, which is why a reward inside a nested group does not
            // count.
            if (subEntry->RewardTypeEquals(reward)) {
                return true;
            }
        }
    }
    return false;
}
