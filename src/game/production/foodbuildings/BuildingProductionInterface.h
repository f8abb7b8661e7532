#pragma once

#include <functional>

class Managed;

namespace Item {
class BuildingItem;
}

/// A building behaviour whose production can be followed from outside, as boosts do.
class BuildingProductionInterface {
public:
    using Handler = std::function<void(Item::BuildingItem*)>;

    virtual ~BuildingProductionInterface() = default;

    /// Adds the listener's handler, or with `remove` takes all of that listener's away.
    virtual void SetProductionStartedEventHandler(const Managed* listener, Handler handler, bool remove) = 0;
    virtual void SetProductionEndedEventHandler(const Managed* listener, Handler handler, bool remove) = 0;
    virtual bool IsProductionActive() const = 0;
    /// In seconds; 0 when idle.
    virtual float GetActiveProductionTimeLeft() const = 0;
    /// How many wait behind the active one.
    virtual int GetProductionChainLength() const = 0;
};
