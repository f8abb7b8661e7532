#pragma once

// The element tables of items. A feature adds its kinds to them from its Register function.

#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemComponentDescription.h"
#include "game/items/costs/CostDescription.h"
#include "game/items/loot/LootSubEntryDescription.h"
#include "game/items/references/ItemReferenceDescription.h"

/// The children of an item's <components>.
using ItemComponentXmlToTypeMappings = DescriptionXmlToTypeMappings<ItemComponentDescription>;
/// The children of a cost group.
using CostXmlToTypeMappings = DescriptionXmlToTypeMappings<CostDescription>;
/// The children of a loot entry.
using LootSubEntryXmlToTypeMappings = DescriptionXmlToTypeMappings<LootSubEntryDescription>;
/// The children of <initialItems>, and their children in turn.
using ItemReferenceXmlToTypeMappings = DescriptionXmlToTypeMappings<ItemReferenceDescription>;
using ItemReferenceComponentXmlToTypeMappings = DescriptionXmlToTypeMappings<ItemReferenceComponentDescription>;
