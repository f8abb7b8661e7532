#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "game/ui/menus/MenuBase.h"

/// The base of every component that belongs to a menu, on its root or further down.
class MenuElement : public Component {
public:
    /// Null outside a menu, and once this element has been destroyed.
    MenuBase* GetMenuBase() const;
    UIController* GetUIController() const;

protected:
    /// Whether the key went down in this frame, with shortcuts on, while this menu was the top one and still is.
    bool WasKeyPressed(Key key) const;

private:
    mutable Ref<MenuBase> menuBase;
    mutable Ref<UIController> uiController;
};
