/*
 * Reads the shed's levels and its orderable boxes from XML and creates the objects that work with
 * them at run time. SupplyShedDescription builds the component, and ResourcesBoxDescription builds
 * the boxes for its slots. A box description with ingredient id 0 is the blank one.
 */
#include "game/production/supplyshed/SupplyShedDescription.h"

#include "engine/base/PerRun.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/supplyshed/ResourcesBox.h"
#include "game/production/supplyshed/SupplyShedComponent.h"

namespace {

// The ingredient that blank boxes report. It is made here and not loaded from game data, so their
// callers get an object instead of null.
struct BlankIngredient {
    Ptr<IngredientItemDescription> description = Make<IngredientItemDescription>();
};

}  // namespace

void SupplyShedLevelDescription::DeclareFields(XmlFields& fields) {
    BuildingLevelDescription::DeclareFields(fields);
    fields.Attribute("busyBuildingPrefab", busyBuildingPrefab);
    fields.Attribute("slotCount", slotCount);
}

void BoxCountDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("count", count);
    fields.Attribute("playerLevel", playerLevel);
}

void ResourcesBoxDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("ingredientItemId", ingredientLoader);
    fields.Attribute("itemCount", itemCount);
    fields.Seconds("orderDuration", orderDuration);
    fields.Child("costs", costs);
    fields.Children("boxCount", boxCounts);
}

IngredientItemDescription* ResourcesBoxDescription::GetIngredientItemDescription() const {
    if (IngredientItemId() == 0) {
        return PerRun<BlankIngredient>().description;
    }
    // Gives null when the loaded item isn't an ingredient; TryOrderSupplies and ReadBox turn such
    // a box away.
    return As<IngredientItemDescription>(ingredientLoader.Get());
}

Ptr<ResourcesBox> ResourcesBoxDescription::CreateResourcesBox(SupplyShedComponent* component, int slotId) {
    // The box holds on to this description and starts with its itemCount, its order not yet
    // started.
    return Make<ResourcesBox>(this, component, slotId);
}

int ResourcesBoxDescription::GetMaxBoxCount(int playerLevel) const {
    // Goes from the last entry back and takes the first whose level the player has reached, so the
    // entries must be listed by rising playerLevel. With 1 box from level 5 and 3 from level 10, a
    // level 7 player may have 1 and a level 12 player 3.
    for (auto limit = boxCounts.rbegin(); limit != boxCounts.rend(); ++limit) {
        if ((*limit)->playerLevel <= playerLevel) {
            return (*limit)->count;
        }
    }
    // Below the lowest listed level, or with no entries, the box can't be ordered.
    return 0;
}

void SupplyShedDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Children("level", levels);
    fields.Children("resourcesBox", resourcesBoxes);
}

Ptr<Item::ItemComponent> SupplyShedDescription::CreateComponent() {
    return Make<SupplyShedComponent>(this);
}

ResourcesBoxDescription* SupplyShedDescription::FindResourcesBox(int ingredientId) const {
    for (ResourcesBoxDescription* box : resourcesBoxes) {
        // The first match wins, so if two entries share an ingredient, a saved box is restored
        // from the earlier one.
        if (box->IngredientItemId() == ingredientId) {
            return box;
        }
    }
    return nullptr;
}
