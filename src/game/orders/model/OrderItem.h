#pragma once

#include <vector>

#include "game/items/Appointment.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/orders/model/OrderIngredient.h"

class Loots;
class OrderItem;
class OrderItemNode;
enum class AnalyticsEventParameter;

/// A kind of order.
class OrderItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    /// It has no lines yet.
    virtual Ptr<OrderItem> CreateOrderItem() = 0;

    /// When positive, the character who places all orders of this kind.
    int npcId = 0;
};

/// Asks for ingredients, and pays coins and experience for them. The rewards are worked out for the owner when first
/// asked for, and then stay as they are, across saves too, until a line is added.
class OrderItem : public Item::BaseItem {
public:
    using Lines = std::vector<Ptr<OrderIngredient>>;

    OrderItemDescription* GetOrderItemDescription() const;

    // The lines.

    const Lines& OrderIngredients() const { return orderIngredients; }
    /// Returns the line that holds the units: a new one, unless `aggregateIngredients` finds one to add them to.
    OrderIngredient* AddOrderIngredientItem(IngredientItemDescription* ingredient, int count,
                                            bool aggregateIngredients);
    OrderIngredient* FindOrderIngredient(const IngredientItemDescription* ingredient) const;
    bool ContainsIngredient(const IngredientItemDescription* ingredient) const;
    /// Exactly that many.
    bool ContainsIngredient(const IngredientItemDescription* ingredient, int count) const;
    int GetTotalNumberOfIngredients() const;
    /// Counts are not compared.
    bool HasIdenticalIngredients(const OrderItem& other) const;
    /// Adds nothing when there is no such line.
    void AddOrderIngredientAnalyticsParam(AnalyticsEvent& event, int index, AnalyticsEventParameter nameParam,
                                          AnalyticsEventParameter amountParam, AnalyticsEventParameter typeParam) const;

    // What it costs and pays.

    CostGroupDescription* ServeCost() const;
    /// Whether the owner has the ingredients.
    bool IsAffordable() const;
    Loots* RewardLoots();
    int GetRewardCoins();
    int GetRewardExp();

    /// The whole record, as the commands that create an order carry it.
    Ptr<OrderItemNode> GetOrderItemNode();

protected:
    explicit OrderItem(ItemDescription* description) : BaseItem(description) {}

    virtual int CalculateRewardCoins() const;
    virtual int CalculateRewardExp() const;
    virtual Ptr<Loots> CreateRewardLoots() const;
    void DropRewardLoots();

    /// The ingredient is null for a stale line.
    virtual Ptr<OrderIngredient> CreateOrderIngredient(IngredientItemDescription* ingredient, int count) = 0;

    /// Makes the record and fills the subclass's fields of it.
    virtual Ptr<OrderItemNode> WriteOrderItemNode() = 0;
    /// Runs after the lines have been read.
    virtual void ReadOrderItemNode(const OrderItemNode& /*node*/) {}

    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

    float coinRewardMultiplier = 1;
    float expRewardMultiplier = 1;

private:
    int SumOverLines(int (OrderIngredient::*reward)(LocalPlayer&) const) const;
    /// Makes a line with CreateOrderIngredient.
    auto CreateLine();

    Lines orderIngredients;
    mutable Ptr<CostGroupDescription> serveCost;
    Ptr<Loots> rewardLoots;
};

/// An order that has a place in a menu, and can be turned down for a wait.
class MenuOrderItem : public OrderItem {
public:
    bool IsDiscarded() const { return discardAppointment->HasStarted(); }
    bool IsDiscardFinished(DateTime now) const;
    /// In seconds.
    double GetDiscardTimeLeft(DateTime now) const;

    virtual void Discard(DateTime now) = 0;
    virtual bool TryBuySkipDiscard(DateTime now) = 0;

    /// Sorts its entry in the menu.
    int menuOrder = 0;
    const Ptr<Item::Appointment> discardAppointment = Make<Item::Appointment>();

protected:
    using OrderItem::OrderItem;

    /// The order's own record, then its wait for a new order.
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
};
