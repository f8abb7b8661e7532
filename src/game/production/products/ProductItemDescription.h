#pragma once

#include <string>
#include <vector>

#include "game/items/ItemDescription.h"
#include "game/orders/restaurant/RestaurantOrderTypeRewardDescription.h"

class IngredientItemDescription;
class Lootable;
class LootDescription;

namespace Requirements {
class RequirementGroup;
}

/// One mastery level of a product: what cooking and serving it then take and give, and the price of reaching it.
class ProductLevelDescription : public Description, public RestaurantOrderTypeRewards {
public:
    void DeclareFields(XmlFields& fields) override;

    int Level() const { return id; }
    LootDescription* CookLootDescription() const;

    /// The dishes cooked in all, from which this level can be bought.
    int exp = 0;
    /// In seconds.
    float cookTime = 0;
    int foodTruckCoin = 0;
    int foodTruckExp = 0;
    Ptr<Lootable> cookLootable;
    Ptr<CostGroupDescription> cost;
    Ptr<Requirements::RequirementGroup> requirements;
};

/// <product>: a dish as a food building knows it. What comes out of the pot is an ingredient.
class ProductItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    std::string GetDiffToolCategory() const override { return "Product Item"; }
    Ptr<Item::BaseItem> CreateItem() override;
    SceneObject* CreateIcon(SceneObject* parent) override;

    /// The first item of the starting level's loot; null when that is no ingredient.
    IngredientItemDescription* GetIngredientItemDescription() const;
    std::vector<ItemDescription*> GetContainedItemDescriptions() const;
    /// It is cooked only during a guild or bingo event.
    bool IsEventProduct() const;
    /// The nearest index that has a level, for records that are older than the game data.
    int ClampLevelIndex(int levelIndex) const;

    std::string iconName;
    /// The text on the cook button.
    std::string actionVerb;
    /// Never empty.
    std::vector<Ptr<ProductLevelDescription>> levels;
};
