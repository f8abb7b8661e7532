/*
 * Switches an actor on when its trigger volume is entered and off when that is left. Its own
 * object moves along, under the actor while that is on and under the actor manager while it is
 * off.
 */
#include "game/actors/scenery/GameActorActivator.h"

#include "engine/physics/TriggerVolume.h"
#include "game/actors/GameActorManager.h"

void GameActorActivator::SetGameActor(GameActor* actor) {
    gameActor = actor;
}

void GameActorActivator::OnCreated() {
    if (TriggerVolume* volume = Object()->Get<TriggerVolume>()) {
        volume->EnteredEvent.Subscribe(this, &GameActorActivator::OnTriggerEntered);
        volume->LeftEvent.Subscribe(this, &GameActorActivator::OnTriggerLeft);
    }
}

void GameActorActivator::OnStarted() {
    if (!entered) {
        StartTask(LeaveUnlessEntered());
    }
}

Task GameActorActivator::LeaveUnlessEntered() {
    // Gives the volume a frame to report something that is already inside. The flag is not reset
    // on leaving, so it means that something has entered at some time.
    co_await NextFrame();
    if (!entered) {
        OnTriggerLeft();
    }
}

void GameActorActivator::OnTriggerEntered() {
    entered = true;
    if (gameActor) {
        gameActor->SetActive(true);
        Object()->SetParent(gameActor->Object(), Keep::World);
    }
}

void GameActorActivator::OnTriggerLeft() {
    if (const GameActorManager* manager = GameActorManager::Instance()) {
        // Leaves the actor's tree before the actor is switched off, keeping its place in the
        // world.
        Object()->SetParent(manager->Object(), Keep::World);
    }
    if (gameActor) {
        gameActor->SetActive(false);
    }
}

void GameActorActivator::Remove() {
    // Otherwise a waiting LeaveUnlessEntered could still switch the actor off again.
    StopAllTasks();
    if (gameActor) {
        gameActor->SetActive(true);
    }
    Destroy();
}

void GameActorActivator::Destroy() {
    ::Destroy(Object());
}

void DestroyGameActorOnDisable::OnDisabled() {
    if (GameActor* actor = Object()->Get<GameActor>()) {
        actor->DestroyGameActor();
    }
}
