#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/gamedata/descriptions/Description.h"

class ActorAction;
class GameActor;

/// One step of an actor, as it waits in the queue. It is shared, and never copied.
class ActorActionDescription : public Description {
public:
    /// Null for a step that is done at once. An action may also have ended by the time it is returned.
    ActorAction* CreateAction(GameActor& gameActor);

protected:
    /// Adds the action to the actor's object, or does the whole work and returns null.
    virtual ActorAction* CreateComponent(GameActor& gameActor) = 0;
};

/// A step that takes time. It lives on the actor's object until it is removed.
class ActorAction : public Component {
public:
    ActorActionDescription* GetDescription() const { return description; }
    GameActor* GetGameActor() const { return gameActor; }
    bool IsCancelled() const { return cancelled; }
    bool IsRemoved() const { return removed; }

    /// Both do nothing the second time.
    void Remove();
    void Cancel();

    Event<ActorAction*> actionRemovedEvent;

protected:
    virtual void StartAction() {}
    /// An override ends with Remove.
    virtual void OnCancelled() { Remove(); }
    virtual void OnRemoved() {}

    Ptr<ActorActionDescription> description;
    Ref<GameActor> gameActor;

private:
    friend class ActorActionDescription;

    bool cancelled = false;
    bool removed = false;
};
