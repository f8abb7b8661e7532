/*
 * Gathers the pet parts of the game data once, on construction, and answers for one pet by
 * filtering a copy, so the shared list stays whole.
 */
#include "game/avatars/pets/PetItemDatabase.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"

PetItemDatabase::PetItemDatabase()
    : petPartItemDescriptions(DescriptionDatabase::FindDescriptions<PetPartItemDescription>()) {}

PetItemDatabase::Parts PetItemDatabase::GetPetPartItemDescriptions(int petActorId) const {
    Parts fitting = petPartItemDescriptions;
    std::erase_if(fitting, [&](const PetPartItemDescription* part) { return !part->FitsActor(petActorId); });
    return fitting;
}
