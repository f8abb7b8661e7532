/*
 * Links behaviours to their actor and to the item component that makes them. The actor is looked
 * up on first use and then kept.
 */
#include "game/actors/ActorBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/activities/TravelActivities.h"

GameActor* ActorBehaviour::GetGameActor() const {
    if (!cachedGameActor) {
        cachedGameActor = Object()->Get<GameActor>();
    }
    return cachedGameActor;
}

void DefaultActorBehaviour::ExitScene() {
    // Queueing at the front does not interrupt what runs, so a repeated call must find the exit
    // already there.
    if (!GetGameActor()->HasCurrentOrInQueueActivity<ExitSceneActivityDescription>()) {
        GetGameActor()->QueueActivityAtFront(Make<ExitSceneActivityDescription>());
    }
}

Item::GameActorItem* ActorItemComponent::GetGameActorItem() const {
    return As<Item::GameActorItem>(GetItem());
}

Component* ActorItemComponent::CreateGameObjectComponent(SceneObject* object) {
    ActorBehaviour* behaviour = CreateActorBehaviour(object);
    behaviour->actorItemComponent = this;
    return behaviour;
}
