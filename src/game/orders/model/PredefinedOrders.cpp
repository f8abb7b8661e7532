/*
 * Binds hand-written orders, their ingredient lines and the line-count choices for random orders
 * to their XML attributes. Each DeclareFields calls the base class first and then adds its own
 * fields.
 */
#include "game/orders/model/PredefinedOrders.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"

void PredefinedOrderIngredientDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("ingredientId", ingredientItemDescription);
    fields.Attribute("count", count, 1);
}

void OrderItemPredefinedOrderDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    // Without the attribute an order is unranked, so PickPredefinedOrder hands it out only by
    // chance.
    fields.Attribute("appearRank", appearRank, -1);
    fields.Attribute("weight", weight, 1);
    fields.Attribute("npcId", npcId);
    fields.Children("ingredient", ingredients);
}

int OrderItemPredefinedOrderDescription::GetIngredientCount(int storageId) const {
    return static_cast<int>(std::ranges::count_if(ingredients, [&](const PredefinedOrderIngredientDescription* line) {
        // A line without an ingredient counts for no storage. Two lines of 5 units each from one
        // storage give 2.
        const IngredientItemDescription* ingredient = line->ingredientItemDescription;
        return ingredient && ingredient->storageId == storageId;
    }));
}

void OrderItemUniqueItemCountDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("weight", weight, 1);
    fields.Attribute("count", count);
}
