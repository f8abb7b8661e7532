#pragma once

#include <vector>

#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/items/ItemComponent.h"
#include "game/orders/restaurant/RestaurantOrderIngredient.h"

class AnalyticsEvent;
class BingoEventItem;
class CashCostDescription;
class CostGroupDescription;
class ItemCostDescription;
class LootReward;

using LootRewards = std::vector<Ptr<LootReward>>;

/// What one unit of an ingredient is worth to one bingo event, and what discarding an order of it costs.
class IngredientBingoEventEntryDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int bingoEventId = 0;
    int points = 0;
    int skipCash = 0;
};

/// <bingoEvent> among an ingredient's components: the bingo events whose boards may ask for it.
class IngredientBingoEventDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The first entry for that event; null when there is none.
    IngredientBingoEventEntryDescription* FindEventEntry(int bingoEventId) const;

    std::vector<Ptr<IngredientBingoEventEntryDescription>> entries;
};

/// Marks an owned ingredient that a bingo board may ask for. It holds nothing.
class IngredientBingoEventComponent : public Item::ItemComponent {
public:
    explicit IngredientBingoEventComponent(IngredientBingoEventDescription* description) : ItemComponent(description) {}
};

/// One cell of a bingo board: an amount of one ingredient, served at once or not at all.
///  - An order whose ingredient has left the game data, or has no entry for the event, is worth nothing and cannot
///    be served; its cell can still be discarded for nothing.
class BingoEventOrderIngredient : public RestaurantOrderIngredient {
public:
    BingoEventOrderIngredient(IngredientItemDescription* ingredient, BingoEventItem* bingoEventItem, int count,
                              BingoEventOrderDifficulty difficulty);

    bool IsComplete() const { return isComplete; }
    void SetComplete(bool value) { isComplete = value; }
    /// Not served yet, and the owner has the whole amount.
    bool IsCompletable() const;
    /// Its place on the item's current board; -1 when it is not there.
    int SlotId() const;
    bool IsEventIngredient() const;

    Ptr<ItemCostDescription> GetItemCostDescription() const;
    Ptr<CostGroupDescription> GetCost() const;
    int GetPoints() const;
    Ptr<CashCostDescription> CreateSkipCashCost() const;
    /// The cash that buys the units that the owner lacks.
    Ptr<CashCostDescription> GetMissingIngredientCashCost() const;

    /// Pays for the order and serves it. The points reward comes back uncredited.
    bool TryComplete(bool withCash, AnalyticsEvent* analyticsEvent, LootRewards& rewards, DateTime now);
    /// Serves it without a price.
    void CompleteOrder(LootRewards& rewards);

    BingoEventItem* Item() const;
    /// Null when the ingredient has no entry for the event.
    IngredientBingoEventEntryDescription* description = nullptr;
    BingoEventOrderDifficulty difficulty;

protected:
    Ptr<OrderIngredientNode> WriteOrderIngredientNode() override;
    void ReadOrderIngredientNode(const OrderIngredientNode* node) override;

private:
    LocalPlayer* Owner() const;

    Ref<BingoEventItem> bingoEventItem;
    bool isComplete = false;
};
