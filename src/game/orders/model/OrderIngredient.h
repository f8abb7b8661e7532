#pragma once

#include <string>

#include "engine/base/Handles.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/saves/Savable.h"

class LocalPlayer;
class OrderIngredientNode;
class ProductItem;

/// One line of an order. A saved line whose ingredient has left the game data is *stale*: it has no description, and
/// neither costs nor pays anything.
class OrderIngredient : public Managed, public Savable, public JsonSavable {
public:
    OrderIngredient(IngredientItemDescription* ingredientItemDescription, int count);

    bool IsStale() const { return ingredientItemDescription == nullptr; }
    /// The id that is saved, which a stale line keeps.
    int IngredientId() const { return ingredientId; }
    bool IsProduct() const { return productId > 0; }
    /// Null for what is not cooked.
    ProductItem* GetProductItem(LocalPlayer& player) const;
    template <class T>
    bool HasComponent() const {
        return !IsStale() && ingredientItemDescription->HasItemComponentDescription<T>();
    }

    // For one unit.
    virtual int GetIndividualRewardCoin(LocalPlayer& player) const = 0;
    virtual int GetIndividualRewardExp(LocalPlayer& player) const = 0;

    // For the whole line.
    int GetRewardCoin(LocalPlayer& player) const;
    int GetRewardExp(LocalPlayer& player) const;
    int GetCashTotalCost() const;
    int GetCoinTotalCost() const;

    /// Such as "Tomato,2".
    std::string ToString() const;

    using Savable::ReadSaveData;
    using Savable::WriteSaveData;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;
    Ptr<OrderIngredientNode> WriteNode();

    const Ptr<IngredientItemDescription> ingredientItemDescription;
    int count;
    const int productId;

protected:
    /// Makes the record and fills the subclass's fields of it.
    virtual Ptr<OrderIngredientNode> WriteOrderIngredientNode();
    /// Null for a record of another class.
    virtual void ReadOrderIngredientNode(const OrderIngredientNode* /*node*/) {}

private:
    int ingredientId;
};
