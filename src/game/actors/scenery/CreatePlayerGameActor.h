#pragma once

#include <string>

#include "engine/templates/Template.h"
#include "game/avatars/OutfitType.h"

/// Shows a puppet of the player's avatar here, on this object's layer. It is a model, and no actor.
class CreatePlayerGameActor : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    std::string animationTrigger;
    Template avatarPrefab;
    OutfitType displayOutfit = OutfitType::Casual;
};
