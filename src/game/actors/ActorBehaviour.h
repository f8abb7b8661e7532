#pragma once

#include "engine/scene/Component.h"
#include "game/items/ItemComponent.h"

class ActorItemComponent;
class GameActor;

namespace Item {
class GameActorItem;
}

/// The base of every character's behaviour. It sits on the actor's object.
class ActorBehaviour : public Component {
public:
    virtual GameActor* GetGameActor() const;

    /// The component that made it. Not yet set in OnCreated and the first OnEnabled.
    Ptr<ActorItemComponent> actorItemComponent;

private:
    mutable Ref<GameActor> cachedGameActor;
};

/// Finds something to do for an actor that is idle, as long as it is enabled.
class DefaultActorBehaviour : public ActorBehaviour {
public:
    virtual void ExitScene();
    virtual void StartDefaultActivity() {}
};

class DefaultActorComponentDescription : public ItemComponentDescription {};

/// An item component that gives an actor one of its behaviours.
class ActorItemComponent : public Item::ItemComponent {
public:
    explicit ActorItemComponent(ItemComponentDescription* description) : ItemComponent(description) {}

    /// Null when it belongs to another kind of item.
    Item::GameActorItem* GetGameActorItem() const;

    Component* CreateGameObjectComponent(SceneObject* object) override;
    virtual ActorBehaviour* CreateActorBehaviour(SceneObject* object) = 0;
    virtual void StartDefault() {}
};
