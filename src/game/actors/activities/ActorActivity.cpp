/*
 * Turns a waiting description into a component on the actor's object, and later takes that down
 * together with the actor's actions.
 */
#include "game/actors/activities/ActorActivity.h"

#include "engine/base/Random.h"
#include "game/actors/GameActor.h"

bool ActorActivityDescription::IsSameActivity(const ActorActivityDescription* other) const {
    return other && typeid(*other) == typeid(*this);
}

ActorActivity* ActorActivityDescription::CreateActivity(GameActor& gameActor) {
    ActorActivity* activity = CreateComponent(*gameActor.Object());
    // Both fields are set before StartActivity, which may queue actions through gameActor or read
    // the description.
    activity->gameActor = &gameActor;
    activity->description = this;
    activity->StartActivity();
    return activity;
}

float ActorActivityDescription::GetStartProgress() {
    // The draw is kept in the description, so two actors that share it begin equally far along.
    if (randomStart && startProgress == 0) {
        startProgress = Random::Value();
    }
    return startProgress;
}

void ActorActivity::QueueAction(ActorActionDescription* action) {
    gameActor->QueueAction(action);
}

void ActorActivity::Remove() {
    if (removed) {
        return;
    }
    OnBeforeActionsRemoved();
    // Set before the actions go, so that a Remove called while they are being cancelled returns at
    // once.
    removed = true;
    SetEnabled(false);
    Destroy(this);
    gameActor->RemoveAllActions(/*includeCurrentAction=*/true);
    OnRemoved();
    activityRemovedEvent.Fire(this);
}
