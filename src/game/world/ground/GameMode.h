#pragma once

#include "engine/scene/Component.h"

/// Decides what touches on the world do. It sits on the ground's object, so it gets them by declaring the operations
/// "OnPress", "OnClick", "OnDrag" and so on.
class GameMode : public Component {
public:
    /// Called once on the mode that is being left. It is destroyed when that frame ends.
    virtual void OnExitMode() {}
};

/// Marks the modes in which the world is being edited.
class IEditingMode {
public:
    virtual ~IEditingMode() = default;
};
