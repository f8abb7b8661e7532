#pragma once

#include "engine/scene/Component.h"

/// Keeps windows clear of the widgets on and under its object: a window that shrinks to the screen also moves down
/// and shrinks until it stands below the lowest of them, so that what they show at the top of the screen stays in
/// sight over any window.
class KeepsWindowsClear : public Component {
public:
    /// How far down from the top of the screen the enabled ones reach, in interface units; 0 without any.
    static float BandAtTop();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
