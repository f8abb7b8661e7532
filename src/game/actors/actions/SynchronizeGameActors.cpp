/*
 * Holds an actor in its social idle until its partner is in the same kind of action and names it
 * in return. Each side polls once per frame and raises isReady when it finds the other waiting;
 * the side that finds both flags up removes both actions.
 */
#include "game/actors/actions/SynchronizeGameActors.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/animation/AnimatorUtils.h"

SynchronizeGameActorsDescription::SynchronizeGameActorsDescription(GameActor* otherGameActor)
    : otherGameActor(otherGameActor) {}

ActorAction* SynchronizeGameActorsDescription::CreateComponent(GameActor& gameActor) {
    return gameActor.Object()->Add<SynchronizeGameActors>();
}

void SynchronizeGameActors::StartAction() {
    waiting = StartTask(WaitForPartner());
}

void SynchronizeGameActors::OnEnabled() {
    // Switching the actor off has ended the task.
    if (description && !waiting) {
        StartAction();
    }
}

GameActor* SynchronizeGameActors::Partner() const {
    return As<SynchronizeGameActorsDescription>(description)->otherGameActor;
}

// Null unless the partner's current action is this same wait, aimed back at this actor, and its
// idle animation is already playing.
SynchronizeGameActors* SynchronizeGameActors::FindWaitingPartner() const {
    const GameActor* partner = Partner();
    SynchronizeGameActors* other = partner ? As<SynchronizeGameActors>(partner->CurrentAction()) : nullptr;
    if (!other || other->Partner() != gameActor.Get()) {
        return nullptr;
    }
    const StateAnimator* animator = partner->GameActorAnimator();
    const bool isIdling =
        animator && AnimatorTriggerUtils::IsAnimationTriggerPlaying(*animator, GameActorAnimationTrigger::IdleSocial);
    return isIdling ? other : nullptr;
}

Task SynchronizeGameActors::WaitForPartner() {
    co_await gameActor->PlayAnimationTrigger(GameActorAnimationTrigger::IdleSocial);
    while (true) {
        co_await NextFrame();
        SynchronizeGameActors* other = FindWaitingPartner();
        if (!other || !gameActor->CanPlayAnimationTrigger()) {
            continue;
        }
        // The first side to get here raises its flag and keeps polling. The second sees that flag
        // and ends both waits, so neither actor goes on alone.
        isReady = true;
        if (other->isReady) {
            other->Remove();
            Remove();
            co_return;
        }
    }
}
