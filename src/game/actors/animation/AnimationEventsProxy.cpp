/*
 * Relays the named events of clips to a list of receivers, which is filled from the parents at the
 * start and through AddReceiver.
 */
#include "game/actors/animation/AnimationEventsProxy.h"

#include <algorithm>

#include "engine/templates/Fields.h"

void AnimationEventsProxy::DeclareFields(Fields& fields) {
    fields.Operation("OnAnimationEventTriggered", &AnimationEventsProxy::OnAnimationEventTriggered);
}

void AnimationEventsProxy::OnStarted() {
    for (AnimationEventReceiverInterface* receiver : Object()->GetAllInParents<AnimationEventReceiverInterface>()) {
        AddReceiver(receiver);
    }
}

void AnimationEventsProxy::AddReceiver(AnimationEventReceiverInterface* receiver) {
    // A receiver listed twice would get each event twice.
    if (std::find(receivers.begin(), receivers.end(), receiver) == receivers.end()) {
        receivers.emplace_back(receiver);
    }
}

void AnimationEventsProxy::RemoveReceiver(AnimationEventReceiverInterface* receiver) {
    std::erase(receivers, receiver);
}

void AnimationEventsProxy::OnAnimationEventTriggered(const std::string& eventName) {
    // Walks a copy, because a receiver may add or remove receivers while it answers, which would
    // invalidate the loop over the member.
    for (AnimationEventReceiverInterface* receiver : std::vector(receivers)) {
        if (receiver) {
            receiver->OnAnimationEventReceived(eventName);
        }
    }
}
