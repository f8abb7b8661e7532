#include "game/production/supplyshed/SupplyShedDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/ItemComponent.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"

void SupplyShedLevelDescription::DeclareFields(XmlFields& fields) {
    BuildingLevelDescription::DeclareFields(fields);
    fields.Attribute("busyBuildingPrefab", busyBuildingPrefab);
    fields.Attribute("slotCount", slotCount);
}

void ResourcesBoxDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("ingredientItemId", ingredientItemDescription);
    fields.Attribute("itemCount", itemCount);
    fields.Seconds("orderDuration", orderDuration);
    fields.Child("costs", costs);
}

void SupplyShedDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Children("level", levels);
    fields.Children("resourcesBox", resourcesBoxes);
}

Ptr<Item::ItemComponent> SupplyShedDescription::CreateComponent() {
    // TODO(production): the SupplyShedComponent with its boxes, and their "boxCount" limits.
    return nullptr;
}

ResourcesBoxDescription* SupplyShedDescription::FindResourcesBox(int ingredientId) const {
    for (ResourcesBoxDescription* box : resourcesBoxes) {
        if (box->ingredientItemDescription.DescriptionId() == ingredientId) {
            return box;
        }
    }
    return nullptr;
}
