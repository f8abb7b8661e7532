#pragma once

#include <optional>

#include "game/actors/activities/ActorActivity.h"
#include "game/actors/activities/CellClaim.h"
#include "game/actors/animation/TriggerDescription.h"
#include "game/world/paths/PathFinding.h"

class Building;

class ObserveBuildingActivityDescription : public ActorActivityDescription {
public:
    /// Without a building the actor picks one when it starts.
    explicit ObserveBuildingActivityDescription(
        Building* building = nullptr, GameActorAnimationTrigger trigger = GameActorAnimationTrigger::Observing);

    bool IsSameActivity(const ActorActivityDescription* other) const override;

    const Ref<Building> building;
    const bool picksBuilding;
    const TriggerRequest triggerRequest;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// An actor walks up to a building and admires it. It ends when the building leaves the map.
class ObserveBuildingActivity : public ActorActivity {
protected:
    void StartActivity() override;
    void OnRemoved() override;

private:
    std::optional<GridPath> FindRandomValidBuilding();
    std::optional<GridPath> FindPathToViewpoint() const;

    Ref<Building> building;
    CellClaim gameActorGridPosition;
};
