/*
 * Looks up the two optional components of an owned ingredient once, at construction, so that the
 * later queries need no more than a null check.
 */
#include "game/production/ingredients/IngredientItem.h"

#include "game/market/trading/TradableDescription.h"

namespace Item {

IngredientItem::IngredientItem(IngredientItemDescription* description)
    : BaseItem(description),
      ingredientItemDescription(description),
      product(FindComponent<IngredientProductComponent>()),
      tradable(FindComponent<TradableComponent>()) {}

int IngredientItem::StartTradingPrice() const {
    return tradable ? tradable->tradableDescription->startTradingPrice : 0;
}

int IngredientItem::MaxTradingPrice() const {
    return tradable ? tradable->tradableDescription->maxTradingPrice : 0;
}

// The owned component only tells that this is a dish; the id itself is read from the component's
// description.
int IngredientItem::ProductId() const {
    return product ? ingredientItemDescription->productComponentDescription->productId : 0;
}

}  // namespace Item
