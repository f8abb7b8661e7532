/*
 * Adds the `rank` attribute to the fields that the base loot table reads.
 */
#include "game/guilds/events/GuildEventPrizeLootDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"

void GuildEventPrizeLootDescription::DeclareFields(XmlFields& fields) {
    LootDescription::DeclareFields(fields);
    fields.Attribute("rank", rank);
}
