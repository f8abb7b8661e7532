#pragma once

#include <map>

#include "engine/base/EnumNames.h"
#include "game/items/ItemComponent.h"

namespace Item {
class IngredientItem;
}

NAMED_ENUM(IngredientDifficulty, EASY, MEDIUM, HARD, DIFF1, DIFF2);

/// <foodTruck>: the food truck may ask for the ingredient. A dish pays by its mastery level instead of these rewards.
class IngredientFoodTruckDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// Below 1, lines of that difficulty leave the ingredient out.
    int GetCountByDifficulty(IngredientDifficulty difficulty) const { return difficultyCounts.at(difficulty); }

    /// Both for one unit.
    int coin = 0;
    int exp = 0;

private:
    std::map<IngredientDifficulty, int> difficultyCounts;
};

/// Marks an owned ingredient as one that the food truck takes.
class IngredientFoodTruckComponent : public Item::ItemComponent {
public:
    explicit IngredientFoodTruckComponent(IngredientFoodTruckDescription* description)
        : ItemComponent(description), ingredientFoodTruckDescription(description) {}

    /// Null when the item is of another kind.
    Item::IngredientItem* GetIngredientItem() const;

    const Ptr<IngredientFoodTruckDescription> ingredientFoodTruckDescription;
};
