/*
 * Binds the fields of event levels and leaderboard prizes to XML attributes of the same names,
 * after the base class has declared its own.
 */
#include "game/events/EventLevelDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"

void EventLevelDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("points", points);
    fields.Attribute("mysteryBoxId", mysteryBoxId);
}

void EventPrizeLootDescription::DeclareFields(XmlFields& fields) {
    LootDescription::DeclareFields(fields);
    fields.Attribute("rank", rank);
}
