#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class AnimationEventReceiverInterface {
public:
    virtual ~AnimationEventReceiverInterface() = default;
    virtual void OnAnimationEventReceived(const std::string& eventName) = 0;
};

/// Sits beside an animator, and passes the named events of its states on to whoever waits for them.
class AnimationEventsProxy : public Component {
public:
    void AddReceiver(AnimationEventReceiverInterface* receiver);
    void RemoveReceiver(AnimationEventReceiverInterface* receiver);
    void OnAnimationEventTriggered(const std::string& eventName);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    std::vector<Ref<AnimationEventReceiverInterface>> receivers;
};
