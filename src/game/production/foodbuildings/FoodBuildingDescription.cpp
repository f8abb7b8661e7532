/*
 * Maps the XML of a food building, with its queue slots, levels and products, to fields, and
 * answers lookups over the product list. FoodBuildingDescription reads the other types as its
 * children, then passes itself to the FoodBuildingComponent that it creates. The event lookups go
 * from product to ingredient to the ingredient's event entry.
 */
#include "game/production/foodbuildings/FoodBuildingDescription.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItemDescription.h"

void FoodBuildingQueueSlotDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("cost", cost);
    fields.Child("requirements", requirements);
}

// Requirements are optional, hence the null-checked helper.
bool FoodBuildingQueueSlotDescription::AreRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(requirements);
}

void FoodBuildingLevelDescription::DeclareFields(XmlFields& fields) {
    BuildingLevelDescription::DeclareFields(fields);
    fields.Attribute("busyBuildingPrefab", busyBuildingPrefab);
    fields.Attribute("masteryLevel", masteryLevel);
}

void FoodBuildingProductDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("productId", productItemDescription);
    fields.Child("cost", cost);
    // A product without a cost gets an empty group when read, because TryQueueProduct uses the
    // cost without a null check. Writing adds nothing.
    if (fields.IsReading() && !cost) {
        cost = Make<CostGroupDescription>();
    }
}

IngredientItemDescription* FoodBuildingProductDescription::GetIngredient() const {
    return productItemDescription ? productItemDescription->GetIngredientItemDescription() : nullptr;
}

bool FoodBuildingProductDescription::IsEventProduct() const {
    return productItemDescription && productItemDescription->IsEventProduct();
}

void FoodBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("queueSize", queueSize);
    fields.Attribute("productReadySound", productReadySound);
    fields.Children("levels", "level", levels);
    // Writing covers only the size, the sound and the levels; slots and products are left out.
    if (!fields.IsWriting()) {
        fields.Children("queueSlot", queueSlots);
        fields.Children("product", products);
    }
}

Ptr<Item::ItemComponent> FoodBuildingDescription::CreateComponent() {
    return Make<Item::FoodBuildingComponent>(this);
}

// Searches in list order, so the first entry wins if two share a product id.
FoodBuildingProductDescription* FoodBuildingDescription::FindProduct(int productId) const {
    const auto found = std::ranges::find(products, productId, [](const auto& product) { return product->ProductId(); });
    return found == products.end() ? nullptr : found->Get();
}

// One matching product is enough. Products without an ingredient are passed over, and an empty
// list gives false.
bool FoodBuildingDescription::HasGuildEventProduct(int guildEventId) const {
    return std::ranges::any_of(products, [guildEventId](const auto& product) {
        const IngredientItemDescription* ingredient = product->GetIngredient();
        return ingredient && ingredient->FindIngredientGuildEventEntryDescription(guildEventId);
    });
}

bool FoodBuildingDescription::HasBingoEventProduct(int bingoEventId) const {
    return std::ranges::any_of(products, [bingoEventId](const auto& product) {
        const IngredientItemDescription* ingredient = product->GetIngredient();
        return ingredient && ingredient->FindIngredientBingoEventEntryDescription(bingoEventId);
    });
}
