#pragma once

#include "engine/scene/Component.h"

class GameActor;

/// Keeps an actor switched on only while something touches the TriggerVolume beside this.
class GameActorActivator : public Component {
public:
    void SetGameActor(GameActor* actor);
    /// Switches the actor on for good, and then does as Destroy.
    void Remove();
    /// Destroys its own object.
    void Destroy();

    void OnCreated() override;
    void OnStarted() override;

private:
    Task LeaveUnlessEntered();
    void OnTriggerEntered();
    void OnTriggerLeft();

    Ref<GameActor> gameActor;
    bool entered = false;
};

/// Destroys the actor beside it as soon as that is switched off.
class DestroyGameActorOnDisable : public Component {
public:
    void OnDisabled() override;
};
