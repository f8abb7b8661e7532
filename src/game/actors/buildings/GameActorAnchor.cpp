/*
 * Holds an occupier in two stages: SetOccupier only records the actor, while AttachOccupier puts
 * its container under the anchor's object, and that parent link is what later tells an attached
 * occupier from one that is merely recorded.
 */
#include "game/actors/buildings/GameActorAnchor.h"

#include "game/actors/GameActorManager.h"

void GameActorAnchor::SetOccupier(GameActor* actor) {
    occupier = actor;
}

void GameActorAnchor::AttachOccupier() {
    if (!occupier) {
        return;
    }
    occupier->Container()->SetParent(Object());
    occupier->Object()->SetPosition(Object()->Position());
    occupier->Object()->SetRotation(Object()->Rotation());
    OccupierAttachedEvent.Fire(this);
}

void GameActorAnchor::DetachOccupier() {
    if (!IsOccupierAttached()) {
        return;
    }
    const GameActorManager* manager = GameActorManager::Instance();
    const Vec3 position = Object()->Position();
    occupier->Container()->SetParent(manager ? manager->Object() : nullptr);
    // Height and tilt are dropped and the heading is kept: an anchor at (3, 1.2, 5) sets its actor
    // down at (3, 0, 5).
    occupier->Object()->SetPosition({position.x, 0, position.z});
    occupier->Object()->SetEuler({0, Object()->Euler().y, 0});
    OccupierDetachedEvent.Fire(this);
}

bool GameActorAnchor::IsOccupierAttached() const {
    return occupier && occupier->Container()->Parent() == Object();
}
