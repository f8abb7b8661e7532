/*
 * Turns a move description into a walk. CreateComponent settles the animation and adds the action;
 * StartAction then plans the path, hands it to an ActorMover and starts the Animate task beside
 * it. The mover decides when the walk is over: its finishEvent calls Remove, and OnRemoved
 * destroys the mover. The animation only accompanies the walk and never ends it.
 */
#include "game/actors/actions/ActorActionMove.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/actors/ActorMover.h"
#include "game/actors/GameActor.h"
#include "game/actors/SpeedUp.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/world/paths/GamePathFinding.h"

namespace {

constexpr float kWalkingSpeed = 1;
constexpr float kRunningSpeed = 2;

}  // namespace

ActorActionMoveDescription::ActorActionMoveDescription()
    : ActorActionPlayAnimationTriggerDescription(AnimationTriggerType::Walk, GameActorAnimationTrigger::Walk) {}

ActorActionMoveDescription::ActorActionMoveDescription(GridPosition target, bool running)
    : ActorActionMoveDescription() {
    targetGridX = target.x;
    targetGridY = target.y;
    // The far corner equals the near one, so the rectangle is a single cell.
    targetGridXMax = target.x;
    targetGridYMax = target.y;
    this->running = running;
}

// The target is taken from the path's last cell before the body moves the path away. An empty path
// leaves a default position as target.
ActorActionMoveDescription::ActorActionMoveDescription(GridPath path, bool running, TriggerDescription* walkTrigger)
    : ActorActionMoveDescription(path.empty() ? GridPosition() : path.back(), running) {
    this->path = std::move(path);
    triggerDescription = walkTrigger ? Ptr(walkTrigger) : Make<TriggerDescription>(GameActorAnimationTrigger::Walk);
}

void ActorActionMoveDescription::DeclareFields(XmlFields& fields) {
    ActorActionPlayAnimationTriggerDescription::DeclareFields(fields);
    fields.Attribute("maxDistance", maxDistance);
    fields.Attribute("gridX", targetGridX);
    fields.Attribute("gridY", targetGridY);
    // Falls back on gridX, which must therefore be declared before it: gridX 4 alone gives the
    // columns 4 to 4.
    fields.Attribute("gridXMax", targetGridXMax, targetGridX);
    fields.Attribute("gridYMax", targetGridYMax, targetGridY);
    fields.Attribute("running", running);
    fields.Attribute("speed", speed);
}

ActorAction* ActorActionMoveDescription::CreateComponent(GameActor& gameActor) {
    // Animate reads triggerDescription without a check, so it has to be set before the action
    // exists.
    TrySelectTriggerDescription(gameActor);
    return gameActor.Object()->Add<ActorActionMove>();
}

GridPosition ActorActionMove::GetTargetGridPosition() const {
    return actorMover ? actorMover->GetTargetGridPosition() : gameActor->GetGridPosition();
}

void ActorActionMove::StartAction() {
    GridPath path = PlanPath();
    // A path of one cell is where the actor already stands, and an empty one means that no way was
    // found. Both end the action inside StartAction, without a mover.
    if (path.size() < 2) {
        Remove();
        return;
    }
    const ActorActionMoveDescription& move = *GetMoveDescription();
    const float usualSpeed = move.running ? kRunningSpeed : kWalkingSpeed;
    const float speed = move.speed > 0 ? move.speed : usualSpeed;
    // The multiplier is read once, so a later change does not reach this walk. Running at a
    // multiplier of 1.5 gives 2 * 1.5 = 3 cells a second.
    actorMover = ActorMover::StartActorMover(*gameActor, speed * SpeedUp::Multiplier());
    // Subscribed before the mover gets its path, so that the finish cannot be missed.
    actorMover->finishEvent.Subscribe(static_cast<ActorAction*>(this), &ActorAction::Remove);
    actorMover->SetPath(std::move(path));
    animating = StartTask(Animate());
}

GridPath ActorActionMove::PlanPath() {
    ActorActionMoveDescription& move = *GetMoveDescription();
    GridPath path;
    if (move.path) {
        // Moves the cells out but leaves the optional set. Starting the same description again
        // finds an empty path and ends at once, without searching for the target.
        path = std::exchange(*move.path, {});
    } else {
        path = GamePathFinding::Instance()
                   .FindPath(gameActor->GetGridPosition(), move.TargetGridPosition(),
                             {move.targetGridXMax, move.targetGridYMax}, std::vector<GridPosition>(),
                             /*findClosestPath=*/true)
                   .value_or(GridPath());
    }
    // With a maxDistance of 5, a path of 8 cells keeps its first 5, which is 4 steps. The new end
    // was not chosen by the path search, so cells are dropped from the back until the current
    // activity accepts one. A path that was not shortened skips this test.
    if (move.maxDistance > 0 && std::ssize(path) > move.maxDistance) {
        path.resize(move.maxDistance);
        ActorActivity* activity = gameActor->CurrentActivity();
        while (activity && !path.empty() && !activity->IsValidDestination(path.back())) {
            path.pop_back();
        }
    }
    return path;
}

void ActorActionMove::OnEnabled() {
    // Switching the actor off has ended the task.
    if (actorMover && !animating) {
        animating = StartTask(Animate());
    }
}

Task ActorActionMove::Animate() {
    const Ref<StateAnimator> animator = gameActor->GameActorAnimator();
    if (!animator || !animator->Controller()) {
        co_return;
    }
    while (animator && animator->IsInTransition()) {
        co_await NextFrame();
    }
    // The wait may have lasted several frames, in which the animator or the mover can have gone.
    if (!animator || !actorMover) {
        co_return;
    }
    animator->SetFloat(AnimatorTriggerUtils::AnimationSpeedHash(), actorMover->MoveSpeed());

    GameActorAnimationTrigger trigger = GetMoveDescription()->triggerDescription->trigger;
    if (trigger == GameActorAnimationTrigger::Invalid) {
        trigger = GameActorAnimationTrigger::Walk;
    }
    if (GetMoveDescription()->randomStartFrame) {
        // Enters the state directly at a random point, so the animator needs a state with the
        // trigger's name.
        AnimatorUtils::ForceState(animator, EnumName(trigger), 0, Random::Value());
    } else {
        co_await gameActor->PlayAnimationTrigger(trigger);
    }
}

void ActorActionMove::OnCancelled() {
    if (actorMover) {
        actorMover->Cancel();
    }
    Remove();
}

void ActorActionMove::OnRemoved() {
    // At once, since the next walk may start in this frame and must be the only one.
    DestroyNow(actorMover.Get());
}
