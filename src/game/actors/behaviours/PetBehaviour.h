#pragma once

#include <functional>

#include "game/actors/behaviours/ActorComponentFor.h"
#include "game/actors/behaviours/AvatarBehaviour.h"
#include "game/world/ground/GridPosition.h"

class PetHouseBuildingComponent;
struct OnClickResult;

/// <petBehaviour>.
class PetComponentDescription : public AvatarComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

/// A pet that roams by its tree once it has been initialised. A tap has the player's avatar come and greet it.
class PetBehaviour : public AvatarBehaviour {
public:
    void Initialize(PetHouseBuildingComponent* petHouse);
    /// It is destroyed there, after the callback, which may be empty.
    void GoHome(GridPosition home, std::function<void(GameActor&)> onArrive);
    bool TryCreateLocalPlayerCharacterSocialInteraction();

    bool IsReadyForSocialActivity(LocalPlayer* player) const override;
    void OnClickThrough(OnClickResult* result);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override { CreateGridPositionProducer(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool TryGreet(GameActor& owner, TriggerDescription* trigger);
    void Bounce();
};

using PetComponent = ActorComponentFor<PetBehaviour>;
