#pragma once

#include <vector>

#include "game/items/ItemComponent.h"

class IngredientItemDescription;

/// One <amount> of a buyer: a share of the goods, with its chance weight.
class BuyerAmountDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    int GetWeight() const { return weight; }

    int ratePercentage = 0;
    int weight = 0;
};

/// <buyer>: how the characters buy the ingredient, kept with the game data for the server.
class IngredientBuyerDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The ingredient that carries it, or null for an item of another kind.
    IngredientItemDescription* ingredientItemDescription() const;
    bool IsAmountDefinedWhenIngredientNotOwned() const { return minAmount >= 1 && maxAmount > 0; }

    int minAmount = 0;
    int maxAmount = 0;
    int servingCoin = 0;
    std::vector<Ptr<BuyerAmountDescription>> amounts;
};

class IngredientBuyerComponent : public Item::ItemComponent {
public:
    explicit IngredientBuyerComponent(IngredientBuyerDescription* description) : ItemComponent(description) {}
};
