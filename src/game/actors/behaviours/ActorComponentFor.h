#pragma once

#include "engine/scene/SceneObject.h"
#include "game/actors/ActorBehaviour.h"

/// The item component of an actor kind that keeps no state of its own.
template <class Behaviour>
class ActorComponentFor : public ActorItemComponent {
public:
    using ActorItemComponent::ActorItemComponent;

    ActorBehaviour* CreateActorBehaviour(SceneObject* object) override { return object->Add<Behaviour>(); }
};
