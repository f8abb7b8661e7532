/*
 * Reads the rewards per order type of an ingredient from XML, and makes the component that ties
 * them to an owned item.
 */
#include "game/orders/ingredients/IngredientServableDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/production/ingredients/IngredientItem.h"

void IngredientServableDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    // The list comes from the RestaurantOrderTypeRewards base.
    fields.Children("orderTypeReward", orderTypeRewards);
}

Ptr<Item::ItemComponent> IngredientServableDescription::CreateComponent() {
    return Make<IngredientServableComponent>(this);
}

Item::IngredientItem* IngredientServableComponent::GetIngredientItem() const {
    return As<Item::IngredientItem>(GetItem());
}
