#pragma once

#include <vector>

#include "game/gamedata/descriptions/Description.h"

class LootDescription;

/// The loot table that applies from one level on.
class LootLevelGroupEntryDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int lootId = 0;
    int level = 0;
};

/// <lootLevelGroup>: picks a loot table by the player's level.
class LootLevelGroupDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// That of the level, else the nearest below, else the lowest.
    LootLevelGroupEntryDescription* FindClosestEntry(int level) const;
    LootDescription* FindClosestLootDescription(int level) const;

    /// By ascending level.
    std::vector<Ptr<LootLevelGroupEntryDescription>> entries;
};
