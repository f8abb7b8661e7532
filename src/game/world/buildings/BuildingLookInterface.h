#pragma once

#include <string>

/// An item component whose state decides its building's look. A building asks its item's components before it builds
/// a look, so that it builds the one that it is going to show, and the component's behaviour shows the same one when
/// the state changes.
class BuildingLookInterface {
public:
    virtual ~BuildingLookInterface() = default;

    /// The look's template for the state that the item is in now; empty to leave the choice to the others. The last
    /// component that chooses wins, as its behaviour is the last to start.
    virtual std::string ChooseLook() const = 0;
};
