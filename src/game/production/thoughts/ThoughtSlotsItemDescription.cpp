#include "game/production/thoughts/ThoughtSlotsItemDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"

void ThoughtSlotsItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("initialSlots", initialSlots);
    // TODO(production): the slots for sale, the thoughts on offer, and the ThoughtSlotsItem that this makes.
}
