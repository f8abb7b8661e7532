#include "game/production/RegisterProduction.h"

#include "game/items/ItemXmlToTypeMappings.h"
#include "game/production/ProductionRequirements.h"
#include "game/production/ingredients/Craftable.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientStorageDescription.h"
#include "game/production/products/ProductItemDescription.h"

namespace {

void RegisterIngredients() {
    XmlToTypeMappings::AddMapping<IngredientItemDescription>("ingredient");
    XmlToTypeMappings::AddMapping<IngredientStorageDescription>("ingredientStorage");
    XmlToTypeMappings::AddMapping<ProductItemDescription>("product");
    XmlToTypeMappings::AddMapping<Requirements::StorageUpgradableRequirement>("storageUpgradableRequirement");
    ItemComponentXmlToTypeMappings::AddMapping<IngredientProductDescription>("product");
    ItemComponentXmlToTypeMappings::AddMapping<CraftableDescription>("craftable");
}

}  // namespace

void RegisterProduction() {
    RegisterIngredients();
}
