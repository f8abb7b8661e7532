/*
 * Keeps the dishes shown on a table together with the moment their serving began, and tells
 * whether that serving is over. The description creates the item, and the item keeps ingredient
 * descriptions as its dishes. Callers pass the current time in, and restarting moves the start
 * time without touching the dishes.
 */
#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"

class IngredientItemDescription;
class OrderItem;

namespace Item {
class ServingOrderItem;
}

/// <servingOrder>.
class ServingOrderItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<Item::ServingOrderItem> CreateServingOrderItem();

    /// In seconds.
    int servingTime = 0;
};

namespace Item {

/// The dishes that stand on a table for a while.
class ServingOrderItem : public BaseItem {
public:
    explicit ServingOrderItem(ServingOrderItemDescription* description) : BaseItem(description) {}

    /// Takes those of the order's ingredients that have a dish to show.
    void StartServing(const OrderItem& orderItem, DateTime now);
    void RestartServing(DateTime now) { startTime = now; }
    // Equality counts, so the serving is finished at the exact finish time. A time before
    // startTime is never finished, whatever the finish time is.
    bool IsFinished(DateTime now) const { return now >= startTime && now >= GetFinishTime(); }
    DateTime GetFinishTime() const;
    bool HasServableIngredients() const { return !ingredients.empty(); }
    void Remove();

    std::vector<Ptr<IngredientItemDescription>> ingredients;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    void AddDish(IngredientItemDescription* ingredient);
    void SetDishes(const std::vector<int>& ingredientIds);
    std::vector<int> DishIds() const;

    // The epoch stands until a serving is started or a save is read.
    DateTime startTime = DateTime::UnixEpoch();
};

}  // namespace Item
