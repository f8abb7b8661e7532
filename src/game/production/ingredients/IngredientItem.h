#pragma once

#include "game/items/BaseItem.h"
#include "game/production/ingredients/IngredientItemDescription.h"

class TradableComponent;

/// Marks an owned ingredient as a dish.
class IngredientProductComponent : public Item::ItemComponent {
public:
    explicit IngredientProductComponent(IngredientProductDescription* description) : ItemComponent(description) {}
};

namespace Item {

/// The player's stack of one ingredient.
class IngredientItem : public BaseItem {
public:
    explicit IngredientItem(IngredientItemDescription* description);

    bool IsProduct() const { return product != nullptr; }
    /// 0 for anything but a dish.
    int ProductId() const;
    bool IsTradable() const { return tradable != nullptr; }
    TradableComponent* Tradable() const { return tradable; }
    /// Per unit, in coins; 0 for an ingredient that cannot be sold.
    int StartTradingPrice() const;
    int MaxTradingPrice() const;

    const Ptr<IngredientItemDescription> ingredientItemDescription;

private:
    Ptr<IngredientProductComponent> product;
    Ptr<TradableComponent> tradable;
};

}  // namespace Item
