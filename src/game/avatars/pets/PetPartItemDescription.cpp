/*
 * Reads which pet actors a part fits and the bond level it asks for; a part that names no actors
 * fits no pet.
 */
#include "game/avatars/pets/PetPartItemDescription.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"

void PetPartItemDescription::DeclareFields(XmlFields& fields) {
    AvatarItemDescription::DeclareFields(fields);
    fields.ListAttribute("actorIds", actorIds).Compared();
    fields.Attribute("bondLevelRequired", bondLevelRequired).Compared();
}

bool PetPartItemDescription::FitsActor(int actorId) const {
    return std::ranges::count(actorIds, actorId) > 0;
}
