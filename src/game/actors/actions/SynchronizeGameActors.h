#pragma once

#include "game/actors/actions/ActorAction.h"

/// Waits, for as long as it takes, until the partner waits for this actor. Both then go on in the same frame.
class SynchronizeGameActorsDescription : public ActorActionDescription {
public:
    explicit SynchronizeGameActorsDescription(GameActor* otherGameActor);

    const Ref<GameActor> otherGameActor;

protected:
    ActorAction* CreateComponent(GameActor& gameActor) override;
};

class SynchronizeGameActors : public ActorAction {
public:
    void OnEnabled() override;

protected:
    void StartAction() override;

private:
    GameActor* Partner() const;
    SynchronizeGameActors* FindWaitingPartner() const;
    Task WaitForPartner();

    bool isReady = false;
    TaskHandle waiting;
};
