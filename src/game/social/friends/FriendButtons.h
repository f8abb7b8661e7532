#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/ui/menus/MenuElement.h"

/// The HUD's friends button, which opens the friend bar.
class OpenFriendsMenuButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    Ref<SceneObject> content;
};

/// On another's world, the way back to the player's own. The visiting mode's HUD holds it.
class GoHomeButton : public Utils::SingletonBehaviour<GoHomeButton> {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};
