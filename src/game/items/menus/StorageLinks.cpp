/*
 * Turns tooltip links into opened storage menus. The event storage has a menu of its own, which is
 * shown without passing the storage on; other storages go to the inventory menu.
 */
#include "game/items/menus/StorageLinks.h"

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/guilds/events/menus/GuildStorageMenu.h"
#include "game/items/ItemDescription.h"
#include "game/items/menus/InventoryMenu.h"
#include "game/items/menus/InventoryUpgradeMenu.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/ui/menus/MenuBase.h"

void ToolTipOpenStorageMenu::ShowMenuOf(Item::IngredientStorage* storage) {
    if (!storage) {
        return;
    }
    if (storage->description->id == ZarvoConstants::EVENT_STORAGE_ID) {
        GuildStorageMenu::Show();
        return;
    }
    Menus::inventoryMenu->Show(storage);
}

void ToolTipOpenStorageMenu::Open() {
    ShowMenuOf(storage);
    // The open event fires even when the link has no storage and no menu was shown.
    FireOpenEvent();
}

void ToolTipOpenUpgradeInventoryMenu::Open() {
    if (storage) {
        Menus::inventoryUpgradeMenu->Show(storage, prevMenu);
    }
    FireOpenEvent();
}
