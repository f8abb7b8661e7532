#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class GameActor;

/// A point of a model that carries one actor, who takes its position and rotation.
class GameActorAnchor : public Component {
public:
    /// It holds the anchor from the moment it sets out for it.
    GameActor* Occupier() const { return occupier; }
    void SetOccupier(GameActor* actor);
    bool IsOccupied() const { return occupier; }

    void AttachOccupier();
    /// Stands an attached occupier upright on the ground below. It stays the occupier.
    void DetachOccupier();
    bool IsOccupierAttached() const;

    Event<GameActorAnchor*> OccupierAttachedEvent;
    Event<GameActorAnchor*> OccupierDetachedEvent;

private:
    Ref<GameActor> occupier;
};
