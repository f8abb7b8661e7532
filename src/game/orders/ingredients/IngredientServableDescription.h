#pragma once

#include "game/items/ItemComponent.h"
#include "game/orders/restaurant/RestaurantOrderTypeRewardDescription.h"

namespace Item {
class IngredientItem;
}

/// <servable>: restaurant orders may ask for the ingredient. A dish pays by its mastery level instead of these rewards.
class IngredientServableDescription : public ItemComponentDescription, public RestaurantOrderTypeRewards {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;
};

/// Marks an owned ingredient as one that can be served.
class IngredientServableComponent : public Item::ItemComponent {
public:
    explicit IngredientServableComponent(IngredientServableDescription* description)
        : ItemComponent(description), ingredientServableDescription(description) {}

    /// Null when the item is of another kind.
    Item::IngredientItem* GetIngredientItem() const;

    const Ptr<IngredientServableDescription> ingredientServableDescription;
};
