#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/foundation/utils/SingletonBehaviour.h"

/// Makes the actors of the scene under its own object, and knows each until it is destroyed or pooled.
class GameActorManager : public Utils::SingletonBehaviour<GameActorManager> {
public:
    /// Each gives null for an unknown actor, or one whose model cannot be made.
    GameActor* CreateNewGameActor(int actorId);
    GameActor* CreateNewGameActor(ActorDescription* description);
    GameActor* CreateGameActor(Item::GameActorItem* item);
    void AddGameActor(GameActor* actor);

    /// A copy, in order of arrival.
    std::vector<GameActor*> GameActors() const { return {gameActors.begin(), gameActors.end()}; }
    GameActor* FindGameActor(int actorId) const;
    /// An actor that walks claims the end of its path, and not the cell it is on.
    bool IsGridPositionOccupiedByAnyGameActor(GridPosition cell, const GameActor* excluded = nullptr) const;

    template <class T>
    std::vector<T*> FindGameActorBehaviours() const {
        std::vector<T*> found;
        for (GameActor* actor : gameActors) {
            if (T* behaviour = actor->Object()->Get<T>()) {
                found.push_back(behaviour);
            }
        }
        return found;
    }

    /// Also for one that comes out of a pool.
    Event<GameActor*> GameActorCreatedEvent;

private:
    void OnGameActorDestroyed(GameActor* actor);

    std::vector<Ref<GameActor>> gameActors;
};
