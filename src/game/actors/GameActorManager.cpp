/*
 * Creates actors from descriptions or items and keeps the list that the searches run over. Both
 * CreateNewGameActor overloads end in CreateGameActor, which registers the result through
 * AddGameActor. An actor leaves the list when its DestroyedEvent fires.
 */
#include "game/actors/GameActorManager.h"

#include <algorithm>

#include "game/actors/ActorDescription.h"
#include "game/actors/GameActorItem.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/ground/GameGround.h"

GameActor* GameActorManager::CreateNewGameActor(int actorId) {
    return CreateNewGameActor(DescriptionDatabase::FindDescription<ActorDescription>(actorId));
}

GameActor* GameActorManager::CreateNewGameActor(ActorDescription* description) {
    return description ? CreateGameActor(description->CreateGameActorItem()) : nullptr;
}

GameActor* GameActorManager::CreateGameActor(Item::GameActorItem* item) {
    GameActor* actor = item->CreateGameActor(GameGround::Instance(), Object());
    if (actor) {
        AddGameActor(actor);
    }
    return actor;
}

void GameActorManager::AddGameActor(GameActor* actor) {
    // An actor added twice would be subscribed and announced twice. It is in the list before the
    // event fires, so listeners can already find it.
    if (std::find(gameActors.begin(), gameActors.end(), actor) == gameActors.end()) {
        actor->DestroyedEvent.Subscribe(this, &GameActorManager::OnGameActorDestroyed);
        gameActors.emplace_back(actor);
        GameActorCreatedEvent.Fire(actor);
    }
}

void GameActorManager::OnGameActorDestroyed(GameActor* actor) {
    actor->DestroyedEvent.Unsubscribe(this, &GameActorManager::OnGameActorDestroyed);
    std::erase(gameActors, actor);
}

// Several actors may share a description; the one added first is returned.
GameActor* GameActorManager::FindGameActor(int actorId) const {
    for (GameActor* actor : gameActors) {
        const ActorDescription* description = actor->GetActorDescription();
        if (description && description->id == actorId) {
            return actor;
        }
    }
    return nullptr;
}

// An actor counts at the cell it is moving to, not at one it passes on the way. With a null
// excluded, nobody is left out.
bool GameActorManager::IsGridPositionOccupiedByAnyGameActor(GridPosition cell, const GameActor* excluded) const {
    return std::ranges::any_of(
        gameActors, [&](GameActor* actor) { return actor != excluded && actor->GetMoveTargetGridPosition() == cell; });
}
