#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// A badge's number of unread or waiting things, which tells its listeners when it changes. It hooks into the
/// managers only from its first frame on, when they exist.
class MessageCounter : public Component {
public:
    int Count() const { return count; }
    /// Raises nothing when the value stays.
    void SetCount(int value);

    void OnEnabled() override;
    void OnStarted() override;

    Event<> CountUpdatedEvent;

protected:
    /// On the first frame, and on every enable after it.
    virtual void OnEnableAfterStart() {}

private:
    int count = 0;
    bool isStarted = false;
};
