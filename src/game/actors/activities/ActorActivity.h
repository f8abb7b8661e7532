#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/world/ground/GridPosition.h"

class ActorActionDescription;
class ActorActivity;
class GameActor;

/// A goal of an actor, as it waits in the queue. One description may wait on two actors.
class ActorActivityDescription : public Description {
public:
    virtual int Priority() const { return 0; }
    /// Whether queueing this one replaces the other. As it stands: the other is of exactly the same class.
    virtual bool IsSameActivity(const ActorActivityDescription* other) const;
    /// It was dropped while it waited.
    virtual void OnActivityCancelled(GameActor& /*gameActor*/) {}
    virtual void OnActivityQueued(GameActor& /*gameActor*/) {}

    /// The activity may have ended by the time it is returned.
    ActorActivity* CreateActivity(GameActor& gameActor);
    bool RandomStart() const { return randomStart; }
    /// How far along the actor begins, from 0 to 1. With a random start it is drawn once.
    float GetStartProgress();

protected:
    virtual ActorActivity* CreateComponent(SceneObject& actorObject) = 0;

    bool randomStart = false;

private:
    float startProgress = 0;
};

/// A goal that is being pursued. It queues actions, and lives on the actor's object until it is removed.
class ActorActivity : public Component {
public:
    ActorActivityDescription* GetDescription() const { return description; }
    GameActor* GetGameActor() const { return gameActor; }
    bool IsRemoved() const { return removed; }

    void QueueAction(ActorActionDescription* action);
    /// Drops the actor's waiting actions and cancels the current one. It does nothing the second time, and no
    /// per-frame hook runs after it.
    void Remove();

    /// Whether this is what an actor does for want of anything better: a random move.
    virtual bool IsDefaultActivity() const { return false; }
    /// Whether a walk that was cut short may end on this cell.
    virtual bool IsValidDestination(GridPosition /*cell*/) { return true; }
    /// The other actor of an activity for two.
    virtual GameActor* GetSocialPartner() const { return nullptr; }

    Event<ActorActivity*> activityRemovedEvent;

protected:
    virtual void OnBeforeActionsRemoved() {}
    virtual void OnRemoved() {}
    virtual void StartActivity() {}

    Ref<GameActor> gameActor;
    Ptr<ActorActivityDescription> description;

private:
    friend class ActorActivityDescription;

    bool removed = false;
};
