/*
 * Turns finder descriptions into scene objects or actors, with null for a missing finder or
 * target. An actor finder supplies its object through FindGameActor.
 */
#include "game/quests/finders/FindGameObjectDescription.h"

#include "game/actors/GameActor.h"

SceneObject* FindGameActorDescription::FindGameObject() const {
    return ObjectOf(FindGameActor());
}

SceneObject* FindTarget(const FindGameObjectDescription* finder) {
    return finder ? finder->FindGameObject() : nullptr;
}

GameActor* FindActor(const FindGameActorDescription* finder) {
    return finder ? finder->FindGameActor() : nullptr;
}
