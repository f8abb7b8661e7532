#pragma once

#include "game/items/loot/LootDescription.h"

/// A loot table that pays a band of ranks: from its own `rank` up to the rank before the next table's.
class GuildEventPrizeLootDescription : public LootDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    /// The best rank that it pays; ranks start at 1.
    int rank = 0;
};
