/*
 * Finds the menu and the controller above an element, remembers both after the first search, and
 * uses them to decide whether a key press counts.
 */
#include "game/ui/menus/MenuElement.h"

#include "game/ui/menus/KeyboardShortcutSettings.h"
#include "game/ui/menus/UIController.h"

MenuBase* MenuElement::GetMenuBase() const {
    if (!IsAlive()) {
        return nullptr;
    }
    if (!menuBase) {
        menuBase = Object()->GetInParents<MenuBase>();
    }
    return menuBase;
}

UIController* MenuElement::GetUIController() const {
    if (!uiController) {
        uiController = Object()->GetInParents<UIController>();
    }
    return uiController;
}

bool MenuElement::WasKeyPressed(Key key) const {
    if (!Input::KeyWentDown(key) || KeyboardShortcutSettings::AreKeyboardShortcutsDisabled()) {
        return false;
    }
    const MenuBase* menu = GetMenuBase();
    // The check against the frame's start keeps one press from closing two menus: the menu
    // uncovered by the first was not on top then.
    return menu && menu->IsActive() && GetUIController()->GetMenuAtFrameStart() == menu;
}
