#pragma once

#include "engine/scene/Component.h"

/// Shows the current language's logo in the sprite on its object, or hides the object when there is none.
class LocalizedGameLogo : public Component {
public:
    void OnEnabled() override;
};
