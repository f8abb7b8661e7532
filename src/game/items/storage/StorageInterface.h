#pragma once

#include "engine/base/Event.h"

/// Anything that fills up, as a slider of the HUD shows it.
class StorageInterface {
public:
    virtual ~StorageInterface() = default;

    virtual int GetCapacity() const = 0;
    /// Without what is still pending.
    virtual int GetContainedCount() const = 0;

    Event<> ItemCountUpdatedEvent;
};
