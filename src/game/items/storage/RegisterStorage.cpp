/*
 * Registers the storage building's description under its XML name, and the slider and the fly
 * targets under their class names.
 */
#include "game/items/storage/RegisterStorage.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/storage/IngredientStorageBuilding.h"
#include "game/items/storage/StorageSlider.h"
#include "game/items/storage/StorageTargets.h"

void RegisterStorage() {
    // The names are literals, so renaming a class leaves the name it is registered under
    // unchanged.
    ItemComponentXmlToTypeMappings::AddMapping<IngredientStorageBuildingDescription>("ingredientStorageBuilding");

    RegisterComponent<StorageSlider>("StorageSlider");
    RegisterComponent<GuildStorageTarget>("GuildStorageTarget");
    RegisterComponent<ProductStorageTarget>("ProductStorageTarget");
    RegisterComponent<RawIngredientStorageTarget>("RawIngredientStorageTarget");
    RegisterComponent<StickerStorageTarget>("StickerStorageTarget");
    RegisterComponent<ThoughtsMenuStorageTarget>("ThoughtsMenuStorageTarget");
}
