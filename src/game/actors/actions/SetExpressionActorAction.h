#pragma once

#include "game/actors/actions/ActorAction.h"

/// Pulls a face for so many seconds. Without a duration the face stays, and the queue goes on.
class SetExpressionActorActionDescription : public ActorActionDescription {
public:
    SetExpressionActorActionDescription(int index, int duration) : index(index), duration(duration) {}

    const int index;
    const int duration;

protected:
    ActorAction* CreateComponent(GameActor& gameActor) override;
};

class SetExpressionActorAction : public ActorAction {
public:
    void OnStarted() override;

protected:
    void OnRemoved() override;

private:
    const SetExpressionActorActionDescription& Expression() const;
    Task Hold();
};
