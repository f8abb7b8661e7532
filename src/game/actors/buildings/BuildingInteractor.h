#pragma once

#include "game/actors/activities/CellClaim.h"
#include "game/actors/animation/TriggerDescription.h"
#include "game/world/paths/PathFinding.h"

class GameActor;
class InteractiveBuilding;

/// Who uses a building and how. The choice of an anchor fills in what is not given at first.
class BuildingInteractor : public Managed {
public:
    /// The actor and the trigger may be null.
    BuildingInteractor(GameActor* gameActor, TriggerDescription* walkTrigger, AnimationTags triggerTags);

    /// Holds the anchor and the entry cell for the actor. Both do nothing the second time.
    void Reserve();
    void Release();
    /// Gets an actor that occupies the anchor off it, and onto the entry cell if it had stepped on.
    void LeaveAnchor();
    /// Both of those, and the building shows it.
    void ReleaseAll();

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

private:
    bool isReserving = false;
    CellClaim entryCell;
};
