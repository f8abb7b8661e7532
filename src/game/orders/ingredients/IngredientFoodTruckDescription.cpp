/*
 * Reads the food truck's rewards and the counts per difficulty of an ingredient from XML, and
 * makes the component that ties them to an owned item.
 */
#include "game/orders/ingredients/IngredientFoodTruckDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/production/ingredients/IngredientItem.h"

void IngredientFoodTruckDescription::DeclareFields(XmlFields& fields) {
    using enum IngredientDifficulty;
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("coin", coin);
    fields.Attribute("exp", exp);
    // operator[] creates the map entry here. GetCountByDifficulty reads with at(), which throws
    // for a difficulty that was never declared.
    fields.Attribute("easyCount", difficultyCounts[EASY], 1);
    fields.Attribute("mediumCount", difficultyCounts[MEDIUM], 1);
    fields.Attribute("hardCount", difficultyCounts[HARD], 1);
    fields.Attribute("diff1Count", difficultyCounts[DIFF1], 1);
    fields.Attribute("diff2Count", difficultyCounts[DIFF2], 1);
}

Ptr<Item::ItemComponent> IngredientFoodTruckDescription::CreateComponent() {
    return Make<IngredientFoodTruckComponent>(this);
}

Item::IngredientItem* IngredientFoodTruckComponent::GetIngredientItem() const {
    return As<Item::IngredientItem>(GetItem());
}
