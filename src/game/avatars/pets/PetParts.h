#pragma once

#include "game/avatars/BodyParts.h"

/// The body parts of a pet's model, the walking one and the one at home alike: its `body`, which wears the fur, and
/// its `glows`.
class PetParts : public BodyParts {
public:
    SceneObject* GetBodyPart(std::string_view name) const override;
};
