/*
 * Keeps one flag in per-run storage, which the setter writes and the query reads; it starts false,
 * so shortcuts begin enabled.
 */
#include "game/ui/menus/KeyboardShortcutSettings.h"

#include "engine/base/PerRun.h"

namespace KeyboardShortcutSettings {

namespace {

struct Shortcuts {
    bool disableKeyboardShortcuts = false;
};

}  // namespace

bool AreKeyboardShortcutsDisabled() {
    return PerRun<Shortcuts>().disableKeyboardShortcuts;
}

void SetDisableKeyboardShortcuts(bool disable) {
    PerRun<Shortcuts>().disableKeyboardShortcuts = disable;
}

}  // namespace KeyboardShortcutSettings
