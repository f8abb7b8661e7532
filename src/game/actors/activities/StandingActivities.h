#pragma once

// What an actor does on the spot.

#include <string>

#include "game/actors/activities/ActorActivity.h"
#include "game/actors/activities/CellClaim.h"
#include "game/actors/animation/TriggerDescription.h"

/// An activity of one animation.
class StandingActivityDescription : public ActorActivityDescription {
public:
    virtual Ptr<ActorActionDescription> CreateAnimationAction(const GameActor& actor) const = 0;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// Holds the actor's cell while it plays that animation.
class StandingActivity : public ActorActivity {
protected:
    void StartActivity() override;
    void OnRemoved() override { gameActorGridPosition.Free(); }

private:
    CellClaim gameActorGridPosition;
};

class StandIdleActorActivityDescription : public StandingActivityDescription {
public:
    /// Without a request it plays any of the actor's idle animations.
    explicit StandIdleActorActivityDescription(TriggerRequest request = {.type = AnimationTriggerType::IdleStand})
        : triggerRequest(std::move(request)) {}

    Ptr<ActorActionDescription> CreateAnimationAction(const GameActor& actor) const override;

    const TriggerRequest triggerRequest;
};

class StandThoughtActorActivityDescription : public StandingActivityDescription {
public:
    explicit StandThoughtActorActivityDescription(AnimationTagName thoughtTagName) : thoughtTagName(thoughtTagName) {}

    bool IsSameActivity(const ActorActivityDescription* other) const override;
    Ptr<ActorActionDescription> CreateAnimationAction(const GameActor& actor) const override;

    const AnimationTagName thoughtTagName;
};

class BoredActorActivityDescription : public StandingActivityDescription {
public:
    Ptr<ActorActionDescription> CreateAnimationAction(const GameActor& actor) const override;
};

/// The avatar phones a friend, who then comes round.
class CallFriendActivityDescription : public StandingActivityDescription {
public:
    explicit CallFriendActivityDescription(std::string playerId) : playerId(std::move(playerId)) {}

    int Priority() const override;
    Ptr<ActorActionDescription> CreateAnimationAction(const GameActor& actor) const override;

    const std::string playerId;
};
