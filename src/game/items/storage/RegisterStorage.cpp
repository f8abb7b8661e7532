#include "game/items/storage/RegisterStorage.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/menus/DiscardMenus.h"
#include "game/items/menus/InventoryEntry.h"
#include "game/items/menus/InventoryMenu.h"
#include "game/items/menus/InventoryUpgradeMenu.h"
#include "game/items/menus/ItemFoundMenu.h"
#include "game/items/menus/StorageAlert.h"
#include "game/items/storage/IngredientStorageBuilding.h"
#include "game/items/storage/StorageSlider.h"
#include "game/items/storage/StorageTargets.h"

void RegisterStorage() {
    ItemComponentXmlToTypeMappings::AddMapping<IngredientStorageBuildingDescription>("ingredientStorageBuilding");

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
    // TODO(guilds): GuildEventInventoryEntry, an InventoryEntry that keeps the guild-event component of its item.

    RegisterComponent<StorageSlider>("StorageSlider");
    RegisterComponent<GuildStorageTarget>("GuildStorageTarget");
    RegisterComponent<ProductStorageTarget>("ProductStorageTarget");
    RegisterComponent<RawIngredientStorageTarget>("RawIngredientStorageTarget");
    RegisterComponent<StickerStorageTarget>("StickerStorageTarget");
    RegisterComponent<ThoughtsMenuStorageTarget>("ThoughtsMenuStorageTarget");
    // TODO(events): HeatSliderTarget and BingoPointsSliderTarget, in UI/Hud/Overlay/20-StorageSliders.
    // TODO(social): HelpExpSliderTarget, in the same template.
}
