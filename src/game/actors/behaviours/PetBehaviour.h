#pragma once

#include <functional>

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/actors/animation/TriggerDescription.h"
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

/// A pet that roams by its tree once it has been initialised with its house, whose animations it plays. A heart
/// floats over it while its bond can be claimed, and a tap claims it; a tap also has the player's avatar greet it.
class PetBehaviour : public AvatarBehaviour, public AnimationTriggersInterface {
public:
    static constexpr std::string_view kPendingBondIndicator = "UI/Pets/PendingBondIndicator";
    static constexpr std::string_view kPendingBondAnchor = "ArcadeUIAnchor";

    void Initialize(PetHouseBuildingComponent* petHouse);
    PetHouseBuildingComponent* PetHouse() const { return petHouseBuildingComponent; }
    SceneObject* BondIndicator() const { return bondIndicator; }
    /// It is destroyed there, after the callback, which may be empty.
    void GoHome(GridPosition home, std::function<void(GameActor&)> onArrive);
    void RefreshPendingBondIcon();
    bool TryCreateLocalPlayerCharacterSocialInteraction();
    /// "itemInteraction" for its house, as the player's greeting begins.
    void ReportInteraction() const;

    bool IsReadyForSocialActivity(LocalPlayer* player) const override;
    void OnClickThrough(OnClickResult* result);

    /// The house's, or else those of its own record.
    const TriggerDescriptions* Triggers() const override;
    TriggerDescriptions GetMatchingTriggers(const TriggerRequest& request) const override;
    bool IsTriggerValid(const TriggerDescription& /*trigger*/) const override { return true; }

    void DeclareFields(Fields& fields) override;
    void OnStarted() override { CreateGridPositionProducer(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool TryGreet(GameActor& owner, TriggerDescription* trigger);
    bool TryClaimBond();
    void Bounce();
    Task WaitAndRefresh(DateTime when);

    Ptr<PetHouseBuildingComponent> petHouseBuildingComponent;
    Ref<SceneObject> bondIndicator;
    TaskHandle refreshWait;
};

using PetComponent = ActorComponentFor<PetBehaviour>;
