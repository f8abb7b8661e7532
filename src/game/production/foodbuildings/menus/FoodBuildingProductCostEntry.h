#pragma once

#include "engine/scene/Component.h"

class AmountCostDescription;
class CostDescription;
class ItemCostDescription;
class ItemCountLabel;
class Label;

/// One line of a recipe.
class FoodBuildingProductCostEntry : public Component {
public:
    CostDescription* GetCostDescription() const { return costDescription; }
    SceneObject* IconContainer() const { return iconContainer; }

    void DeclareFields(Fields& fields) override;

protected:
    void SetIcon(CostDescription* cost);

private:
    Ref<SceneObject> iconContainer;
    Ptr<CostDescription> costDescription;
};

/// An ingredient, with how many the player has of how many it takes.
class FoodBuildingProductIngredientEntry : public FoodBuildingProductCostEntry {
public:
    void SetCost(ItemCostDescription* cost);

    void DeclareFields(Fields& fields) override;

private:
    Ref<ItemCountLabel> itemCountLabel;
};

/// A price in a currency.
class FoodBuildingProductAmountCostEntry : public FoodBuildingProductCostEntry {
public:
    void SetCost(AmountCostDescription* cost);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> countLabel;
};
