#include "game/orders/RegisterOrders.h"

#include "game/items/ItemXmlToTypeMappings.h"
#include "game/orders/ingredients/IngredientFoodTruckDescription.h"
#include "game/orders/ingredients/IngredientServableDescription.h"

void RegisterOrders() {
    ItemComponentXmlToTypeMappings::AddMapping<IngredientServableDescription>("servable");
    ItemComponentXmlToTypeMappings::AddMapping<IngredientFoodTruckDescription>("foodTruck");
}
