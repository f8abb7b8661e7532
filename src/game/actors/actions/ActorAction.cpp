/*
 * Starts an action from its description and ends it once, whether it is finished or cancelled.
 */
#include "game/actors/actions/ActorAction.h"

#include <utility>

#include "game/actors/GameActor.h"

ActorAction* ActorActionDescription::CreateAction(GameActor& gameActor) {
    ActorAction* action = CreateComponent(gameActor);
    if (action) {
        action->description = this;
        action->gameActor = &gameActor;
        // Both fields are set first because StartAction reads them. It may call Remove itself, so
        // actionRemovedEvent can fire before the caller has subscribed.
        action->StartAction();
    }
    return action;
}

void ActorAction::Remove() {
    // Set before the work, so a nested call to Remove stops here.
    if (std::exchange(removed, true)) {
        return;
    }
    StopAllTasks();
    SetEnabled(false);
    Destroy(this);
    OnRemoved();
    actionRemovedEvent.Fire(this);
}

void ActorAction::Cancel() {
    if (!std::exchange(cancelled, true)) {
        OnCancelled();
    }
}
