#pragma once

#include "game/orders/model/OrderIngredient.h"

class RestaurantOrderTypeRewards;

/// A line that pays by its order's type: what the player's mastery of the dish earns, or else what the ingredient does.
class RestaurantOrderIngredient : public OrderIngredient {
public:
    RestaurantOrderIngredient(IngredientItemDescription* ingredient, int count, int orderType)
        : OrderIngredient(ingredient, count), orderType(orderType) {}

    int GetIndividualRewardCoin(LocalPlayer& player) const override;
    int GetIndividualRewardExp(LocalPlayer& player) const override;
    /// What the size of an order is measured in, whatever its type.
    int GetIndividualDefaultExp(LocalPlayer& player) const;

    using OrderIngredient::ReadSaveData;
    using OrderIngredient::WriteSaveData;
    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;

    int orderType;

private:
    const RestaurantOrderTypeRewards* FindRewards(LocalPlayer& player) const;
};
