/*
 * Makes a pool's actors through GameActorManager and ties each to its pool with a
 * GameActorPoolElement, which tells the pool through RemoveObject when the actor is destroyed.
 */
#include "game/actors/GameActorPool.h"

#include "game/actors/GameActorManager.h"
#include "game/world/ground/SeasonDescription.h"

Ref<GameActor> GameActorPool::CreateNewObject() {
    GameActor* actor = GameActorManager::Instance()->CreateNewGameActor(gameActorId);
    // An unknown id gives null, which is passed on without an element.
    if (actor) {
        actor->Object()->Add<GameActorPoolElement>()->gameActorPool = this;
    }
    return actor;
}

void GameActorPool::DestroyObject(Ref<GameActor> actor) {
    if (actor) {
        ::Destroy(actor->Container());
    }
}

void GameActorPool::ActivateObject(Ref<GameActor> actor) {
    actor->SetActive(true);
    // The manager drops an actor once it is pooled, so a reused one must be added again or lookups
    // would miss it.
    GameActorManager::Instance()->AddGameActor(actor);
}

void GameActorPool::DeactivateObject(Ref<GameActor> actor) {
    actor->SetActive(false);
}

void GameActorPoolElement::OnDestroyed() {
    if (gameActorPool) {
        gameActorPool->RemoveObject(Object()->Get<GameActor>());
    }
}

NpcActorPool::NpcActorPool(SeasonActorDescription* seasonActor)
    : GameActorPool(seasonActor->actorId), seasonActorDescription(seasonActor) {}

int NpcActorPool::GetWeight() const {
    return seasonActorDescription->GetWeight();
}
