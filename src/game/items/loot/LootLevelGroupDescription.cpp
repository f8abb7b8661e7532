/*
 * Maps a player's level to a loot table through entries that each hold a level and a table's id.
 * The entries are sorted when read, and the search relies on that order.
 */
#include "game/items/loot/LootLevelGroupDescription.h"

#include <algorithm>

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/LootDescription.h"

void LootLevelGroupEntryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("lootId", lootId);
    fields.Attribute("level", level);
}

void LootLevelGroupDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("loot", entries);
    // Sorting belongs to reading alone; on other passes the entries keep the order they have.
    if (fields.IsReading()) {
        std::ranges::stable_sort(entries, {}, [](LootLevelGroupEntryDescription* entry) { return entry->level; });
    }
}

LootLevelGroupEntryDescription* LootLevelGroupDescription::FindClosestEntry(int level) const {
    LootLevelGroupEntryDescription* below = nullptr;
    for (LootLevelGroupEntryDescription* entry : entries) {
        // With entries for 5, 10 and 20: level 10 matches exactly, 12 stops at 20 and falls back
        // to 10, and 3 stops at 5 with nothing below it and takes 5. Level 25 leaves the loop and
        // gets 20.
        if (entry->level >= level) {
            return entry->level > level && below ? below : entry;
        }
        below = entry;
    }
    return below;
}

LootDescription* LootLevelGroupDescription::FindClosestLootDescription(int level) const {
    const LootLevelGroupEntryDescription* entry = FindClosestEntry(level);
    // Null means either an empty group or an id that has no loot table.
    return entry ? DescriptionDatabase::FindDescription<LootDescription>(entry->lootId) : nullptr;
}
