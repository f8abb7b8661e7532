/*
 * Reads the league exp count on top of the fields that every sub-entry has.
 */
#include "game/items/loot/LootSubEntryMarkerDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"

void LootSubEntryLeagueExpDescription::DeclareFields(XmlFields& fields) {
    LootSubEntryMarkerDescription::DeclareFields(fields);
    fields.Attribute("count", count);
}
