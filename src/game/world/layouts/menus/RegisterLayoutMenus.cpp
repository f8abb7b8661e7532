/*
 * Registers the component classes of the layout menus, each paired with a string that spells its
 * class name. The string is passed separately from the type, so renaming a class does not change
 * the name it is registered under. The edit entries are left to RegisterLayoutEditEntries, which
 * is called last.
 */
#include "game/world/layouts/menus/RegisterLayoutMenus.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/world/layouts/menus/LayoutButton.h"
#include "game/world/layouts/menus/LayoutDialogs.h"
#include "game/world/layouts/menus/LayoutEditEntries.h"
#include "game/world/layouts/menus/LayoutEditMenu.h"
#include "game/world/layouts/menus/LayoutEditPanels.h"
#include "game/world/layouts/menus/LayoutMenu.h"
#include "game/world/layouts/menus/LayoutSlotEntries.h"

void RegisterLayoutMenus() {
    RegisterComponent<LayoutButton>("LayoutButton");
    RegisterComponent<LayoutCopyConfirmEntry>("LayoutCopyConfirmEntry");
    RegisterComponent<LayoutCopyConfirmMenu>("LayoutCopyConfirmMenu");
    RegisterComponent<LayoutEditDecorBuildingPanel>("LayoutEditDecorBuildingPanel");
    RegisterComponent<LayoutEditExitMenu>("LayoutEditExitMenu");
    RegisterComponent<LayoutEditKeyBuildingPanel>("LayoutEditKeyBuildingPanel");
    RegisterComponent<LayoutEditMenu>("LayoutEditMenu");
    RegisterComponent<LayoutEditTilePanel>("LayoutEditTilePanel");
    RegisterComponent<LayoutInvalidMenu>("LayoutInvalidMenu");
    RegisterComponent<LayoutMenu>("LayoutMenu");
    RegisterComponent<LayoutMenuButton>("LayoutMenuButton");
    // The base entry is registered beside the two classes derived from it because it is a card in
    // its own right, for slots that cannot be unlocked yet.
    RegisterComponent<LayoutSlotBaseEntry>("LayoutSlotBaseEntry");
    RegisterComponent<LayoutSlotEntry>("LayoutSlotEntry");
    RegisterComponent<LayoutSlotUnlockEntry>("LayoutSlotUnlockEntry");
    RegisterComponent<LayoutStashAllButton>("LayoutStashAllButton");
    RegisterLayoutEditEntries();
}
