/*
 * Enters the item menu components of this folder into the component registry, so that they can be
 * found by name. In each call the text equals the class name.
 */
#include "game/items/menus/RegisterItemMenus.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/menus/DiscardMenus.h"
#include "game/items/menus/InventoryEntry.h"
#include "game/items/menus/InventoryMenu.h"
#include "game/items/menus/InventoryUpgradeMenu.h"
#include "game/items/menus/ItemFoundMenu.h"
#include "game/items/menus/StorageAlert.h"

// Type and text are paired by hand: the compiler checks that the type exists, but not that the
// text matches it. Renaming a class therefore leaves its registered name as it was.
void RegisterItemMenus() {
    RegisterComponent<IngredientStorageProgressBar>("IngredientStorageProgressBar");
    RegisterComponent<InventoryEntry>("InventoryEntry");
    RegisterComponent<InventoryMenu>("InventoryMenu");
    RegisterComponent<InventoryUpgradeButton>("InventoryUpgradeButton");
    RegisterComponent<InventoryUpgradeBuyButton>("InventoryUpgradeBuyButton");
    RegisterComponent<InventoryUpgradeMenu>("InventoryUpgradeMenu");
    RegisterComponent<ItemDiscardConfirmMenu>("ItemDiscardConfirmMenu");
    RegisterComponent<ItemFoundMenu>("ItemFoundMenu");
    RegisterComponent<ItemFoundOpenButton>("ItemFoundOpenButton");
    RegisterComponent<StickerDiscardConfirmMenu>("StickerDiscardConfirmMenu");
    RegisterComponent<StickerInfoMenu>("StickerInfoMenu");
    RegisterComponent<StickerInventoryEntry>("StickerInventoryEntry");
    RegisterComponent<StorageAlert>("StorageAlert");
    RegisterComponent<StorageLimitMenu>("StorageLimitMenu");
}
