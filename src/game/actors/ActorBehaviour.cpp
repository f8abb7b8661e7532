#include "game/actors/ActorBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorItem.h"

GameActor* ActorBehaviour::GetGameActor() const {
    if (!cachedGameActor) {
        cachedGameActor = Object()->Get<GameActor>();
    }
    return cachedGameActor;
}

void DefaultActorBehaviour::ExitScene() {
    // TODO(actors): queue an ExitSceneActivityDescription at the front, unless one runs or waits.
}

Item::GameActorItem* ActorItemComponent::GetGameActorItem() const {
    return As<Item::GameActorItem>(GetItem());
}

Component* ActorItemComponent::CreateGameObjectComponent(SceneObject* object) {
    ActorBehaviour* behaviour = CreateActorBehaviour(object);
    behaviour->actorItemComponent = this;
    return behaviour;
}
