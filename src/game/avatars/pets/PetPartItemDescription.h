#pragma once

#include <vector>

#include "game/avatars/AvatarItemDescription.h"

/// <petPartItem>: what a pet is made of or wears, such as its fur colour (the category FurColor, whose colour is the
/// item's). It fits only the pet actors it names.
class PetPartItemDescription : public AvatarItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    bool FitsActor(int actorId) const;

    std::vector<int> actorIds;
    /// The bond level from which it can be chosen.
    int bondLevelRequired = 0;
};
