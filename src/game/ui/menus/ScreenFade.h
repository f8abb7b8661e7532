#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

/// A colour over the whole screen. It takes no taps.
class ScreenFade : public Component {
public:
    /// Null while the screen is clear.
    static ScreenFade* Instance();
    /// Fades from the colour to clear or, in reverse, to the colour, which then stays. On game time.
    static void Show(Color color, float duration, bool reverse = false);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Fade(Color color, float duration, bool reverse);
    void Remove();
};
