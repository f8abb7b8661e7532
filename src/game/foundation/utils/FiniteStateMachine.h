#pragma once

#include "engine/base/Handles.h"

namespace Utils {

/// One state of a FiniteStateMachine.
class FiniteStateMachineState : public Managed {
public:
    virtual void OnEnterState() {}
    virtual void OnExitState() {}
    virtual void Tick() {}
    virtual void LateTick() {}
};

/// Holds one state at a time, and passes its owner's per-frame calls on to it.
class FiniteStateMachine {
public:
    FiniteStateMachineState* CurrentState() const { return currentState; }
    /// Setting the current state again does nothing.
    void SetState(FiniteStateMachineState& state);
    void Tick();
    void LateTick();

private:
    Ptr<FiniteStateMachineState> currentState;
};

}  // namespace Utils
