#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/actors/animation/TriggerDescription.h"

class GameActor;

/// Puts an actor here that plays one animation, for as long as this is switched on.
///
///     <CreateGameActor actorId="1100" faceAngle="180"><trigger trigger="Stirring"/></CreateGameActor>
class CreateGameActor : public Component {
public:
    GameActor* GetGameActor() const { return gameActor; }

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Event<GameActor*> GameActorCreatedEvent;

protected:
    virtual bool CanInstantiateGameActor() const { return true; }
    /// Makes nothing for an unknown actor.
    virtual void InstantiateGameActor();

private:
    int actorId = 0;
    Vec3 localPosition;
    float faceAngle = 0;
    AuthoredTrigger trigger;
    Ref<GameActor> gameActor;
    bool isStarted = false;
};

/// Waits with its actor until a script group has been played.
class ConditionalScriptCreateGameActor : public CreateGameActor {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

protected:
    bool CanInstantiateGameActor() const override;

private:
    void OnScriptGroupFinished();

    int scriptIdRequired = 0;
};

/// Shows a pet that does not behave like one, on this object's layer.
class CreatePetActor : public CreateGameActor {
protected:
    void InstantiateGameActor() override;
};
