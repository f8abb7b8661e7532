/*
 * Resolves a description: one given directly is returned as it is, otherwise the id is looked up
 * and the result remembered while it exists.
 */
#include "game/gamedata/descriptions/DescriptionLoader.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"

DescriptionLoader::DescriptionLoader(Description* description)
    : descriptionId(description ? description->id : 0), given(description) {}

Description* DescriptionLoader::GetDescription() const {
    if (descriptionId < 1) {
        return nullptr;
    }
    if (given) {
        return given;
    }
    if (!found) {
        found = DescriptionDatabase::FindDescription(descriptionId);
    }
    return found;
}
