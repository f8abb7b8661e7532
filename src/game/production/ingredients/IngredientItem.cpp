#include "game/production/ingredients/IngredientItem.h"

namespace Item {

IngredientItem::IngredientItem(IngredientItemDescription* description)
    : BaseItem(description),
      ingredientItemDescription(description),
      product(FindComponent<IngredientProductComponent>()) {
    // TODO(market): find `tradable`, and give its description's prices as StartTradingPrice and MaxTradingPrice.
}

int IngredientItem::ProductId() const {
    return product ? ingredientItemDescription->productComponentDescription->productId : 0;
}

}  // namespace Item
