#pragma once

/// The one switch for the back key and the other keys of menus.
namespace KeyboardShortcutSettings {

bool AreKeyboardShortcutsDisabled();
void SetDisableKeyboardShortcuts(bool disable);

}  // namespace KeyboardShortcutSettings
