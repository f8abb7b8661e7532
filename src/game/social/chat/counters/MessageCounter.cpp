/*
 * Raises the event only on a real change, and holds the enable hook back until OnStarted has run
 * once.
 */
#include "game/social/chat/counters/MessageCounter.h"

void MessageCounter::SetCount(int value) {
    if (value != count) {
        count = value;
        CountUpdatedEvent.Fire();
    }
}

void MessageCounter::OnEnabled() {
    if (isStarted) {
        OnEnableAfterStart();
    }
}

void MessageCounter::OnStarted() {
    isStarted = true;
    OnEnableAfterStart();
}
