/*
 * Runs the exit and enter hooks around a change of state, and does nothing per frame until a first
 * state is set.
 */
#include "game/foundation/utils/FiniteStateMachine.h"

namespace Utils {

void FiniteStateMachine::SetState(FiniteStateMachineState& state) {
    if (currentState == &state) {
        return;
    }
    if (currentState) {
        currentState->OnExitState();
    }
    // Assigned before OnEnterState, so a state that switches again while entering gets its own
    // OnExitState call.
    currentState = &state;
    state.OnEnterState();
}

void FiniteStateMachine::Tick() {
    if (currentState) {
        currentState->Tick();
    }
}

void FiniteStateMachine::LateTick() {
    if (currentState) {
        currentState->LateTick();
    }
}

}  // namespace Utils
