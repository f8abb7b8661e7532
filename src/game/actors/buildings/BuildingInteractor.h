#pragma once

#include "game/actors/animation/TriggerDescription.h"
#include "game/world/paths/PathFinding.h"

class GameActor;
class InteractiveBuilding;

/// Who uses a building and how. The choice of an anchor fills in what is not given at first.
class BuildingInteractor : public Managed {
public:
    /// The actor and the trigger may be null.
    BuildingInteractor(GameActor* gameActor, TriggerDescription* walkTrigger, AnimationTags triggerTags);

    Ref<ArcadeAnchor> anchor;
    Ref<GameActor> gameActor;
    Ref<InteractiveBuilding> interactiveBuilding;
    Ptr<TriggerDescription> interactTrigger;
    Ptr<TriggerDescription> walkTrigger;
    /// From the actor's cell to `entryPosition`.
    GridPath path;
    /// What `interactTrigger` must be tagged with.
    AnimationTags triggerTags;
    GridPosition entryPosition;
    bool canUseTeleportation = false;
};
