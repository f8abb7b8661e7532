#pragma once

#include "game/actors/actions/ActorActionMove.h"

/// The steps that many activities share. An actor goes as fast as its locomotion says, or else at the usual pace.
namespace ActivitySteps {

/// It runs when the way is long.
Ptr<ActorActionMoveDescription> MoveTo(const GameActor& actor, GridPosition target);
/// It never runs.
Ptr<ActorActionMoveDescription> StrollTo(const GameActor& actor, GridPosition target);

/// Whether an activity that starts so far along has its walk behind it.
bool IsPastTheWalk(float startProgress);
/// With some progress the actor is put somewhere along the path at once. Null when the walk is behind it.
Ptr<ActorActionMoveDescription> TryCreateMoveAction(GameActor& actor, GridPath path, float startProgress,
                                                    TriggerDescription* walkTrigger = nullptr);

/// One of the actor's animations that match, or else Idle.
Ptr<ActorActionPlayAnimationTriggerDescription> Play(const GameActor& actor, const TriggerRequest& request);
Ptr<ActorActionDescription> EndActivity();

}  // namespace ActivitySteps
