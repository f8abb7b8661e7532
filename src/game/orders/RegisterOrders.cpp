#include "game/orders/RegisterOrders.h"

#include "game/items/ItemXmlToTypeMappings.h"
#include "game/orders/ingredients/IngredientFoodTruckDescription.h"
#include "game/orders/ingredients/IngredientServableDescription.h"
#include "game/orders/quests/CompleteOrderQuestTask.h"

void RegisterOrders() {
    QuestTaskXmlToTypeMappings::AddMapping<CompleteOrderQuestTaskDescription>("completeOrder");
    ItemComponentXmlToTypeMappings::AddMapping<IngredientServableDescription>("servable");
    ItemComponentXmlToTypeMappings::AddMapping<IngredientFoodTruckDescription>("foodTruck");
}
