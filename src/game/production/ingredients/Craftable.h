#pragma once

#include <vector>

#include "game/items/ItemComponent.h"
#include "game/items/ItemDescriptionLoader.h"

/// One line of a craftable's recipe.
class CraftableIngredientDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int ItemId() const { return itemDescription.DescriptionId(); }

    ItemDescriptionLoader itemDescription;
    int count = 1;
};

/// <craftable>: the item can be put together from others.
class CraftableDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// What all of its ingredients cost.
    int GetCashCost() const;
    bool HasAllIngredients(const LocalPlayer& player) const;
    bool ContainIngredient(const ItemDescription& item) const;
    bool ContainSharedIngredients(const CraftableDescription& other) const;
    /// Trades the ingredients for the item. Nothing is journalled.
    bool CraftItem(LocalPlayer& player);

    std::vector<Ptr<CraftableIngredientDescription>> ingredients;

private:
    bool ContainsItemId(int itemId) const;
};

namespace Item {

/// Marks an owned item as one that can be crafted.
class Craftable : public ItemComponent {
public:
    explicit Craftable(CraftableDescription* description) : ItemComponent(description) {}
};

}  // namespace Item
