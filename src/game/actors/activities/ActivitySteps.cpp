/*
 * Builds steps for activities and leaves the queueing to the caller. Pace comes from the actor's
 * LocomotionInterface, and an actor without one keeps the values the move was made with. Start
 * progress splits an activity in two, with the walk before the halfway mark and the rest from
 * there on.
 */
#include "game/actors/activities/ActivitySteps.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/AIUtils.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/InstantActions.h"
#include "game/actors/behaviours/CharacterInterfaces.h"

namespace ActivitySteps {
namespace {

constexpr float kProgressAtArrival = 0.5f;

void SetPace(ActorActionMoveDescription& move, const GameActor& actor, int distance) {
    if (const auto* locomotion = actor.Object()->Get<LocomotionInterface>()) {
        move.running = locomotion->IsRunning(distance, move.speed);
    }
}

}  // namespace

Ptr<ActorActionMoveDescription> MoveTo(const GameActor& actor, GridPosition target) {
    const auto move = Make<ActorActionMoveDescription>(target);
    SetPace(*move, actor, AIUtils::CalculateSimpleDistance(actor.GetGridPosition(), target));
    return move;
}

Ptr<ActorActionMoveDescription> StrollTo(const GameActor& actor, GridPosition target) {
    const auto move = Make<ActorActionMoveDescription>(target);
    if (const auto* locomotion = actor.Object()->Get<LocomotionInterface>()) {
        move->speed = locomotion->WalkSpeed();
    }
    return move;
}

// Exactly 0.5 already counts as arrived: 0.49 still gets a walk, 0.5 gets none.
bool IsPastTheWalk(float startProgress) {
    return startProgress >= kProgressAtArrival;
}

Ptr<ActorActionMoveDescription> TryCreateMoveAction(GameActor& actor, GridPath path, float startProgress,
                                                    TriggerDescription* walkTrigger) {
    if (path.empty() || IsPastTheWalk(startProgress)) {
        return nullptr;
    }
    // Counted before the path is shortened and moved away, so the pace follows the whole way and
    // not what is left of it.
    const int length = static_cast<int>(path.size());
    // Any progress between 0 and 0.5 draws a random cell; its size does not decide how far along.
    // The actor is set on the first remaining cell, so that the walk begins where it stands.
    if (startProgress > 0) {
        path.erase(path.begin(), path.begin() + Random::Range(0, length));
        actor.SetGridPosition(path.front());
    }
    const auto move = Make<ActorActionMoveDescription>(std::move(path), /*running=*/false, walkTrigger);
    SetPace(*move, actor, length);
    return move;
}

Ptr<ActorActionPlayAnimationTriggerDescription> Play(const GameActor& actor, const TriggerRequest& request) {
    return Make<ActorActionPlayAnimationTriggerDescription>(actor.SelectRandomMatchingTrigger(request));
}

Ptr<ActorActionDescription> EndActivity() {
    return Make<RemoveCurrentActivityActorActionDescription>();
}

}  // namespace ActivitySteps
