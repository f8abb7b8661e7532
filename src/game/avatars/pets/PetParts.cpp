/*
 * Finds only two named parts below the model; other names give null.
 */
#include "game/avatars/pets/PetParts.h"

#include "engine/scene/SceneObject.h"

SceneObject* PetParts::GetBodyPart(std::string_view name) const {
    return name == "body" || name == "glows" ? Object()->FindDescendant(name) : nullptr;
}
