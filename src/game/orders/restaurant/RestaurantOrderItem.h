#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "game/orders/restaurant/RestaurantOrderDescriptions.h"

class LootReward;
class NpcDescription;
class NpcOrderTextDescription;
class RestaurantClassicOrderItem;
class ZarvoAnalyticsEvent;
enum class AnalyticsEventName;

using LootRewards = std::vector<Ptr<LootReward>>;
using ClassicOrders = std::vector<Ptr<RestaurantClassicOrderItem>>;

/// An order that a neighbour has placed at the restaurant.
///  - The actions journal themselves; one that is refused changes nothing.
///  - What serving grants is pending, for the caller to show.
class RestaurantOrderItem : public MenuOrderItem {
public:
    RestaurantOrderItemDescription* GetRestaurantOrderItemDescription() const;

    /// Picks a neighbour, unless it has one, and what he says. False when either cannot be found.
    bool SetOrderNpc(const ClassicOrders& orderItems, const RestaurantOrderItem* lastServedOrderItem);

    bool CanBeServed() const { return !IsDiscarded() && IsAffordable(); }
    void Discard(DateTime now) override;
    /// Null when no time is left.
    CostDescription* GetSkipCost(DateTime now) const { return discardAppointment->GetSkipCost(now); }

    Ptr<ZarvoAnalyticsEvent> CreateOrderAnalyticsEvent(AnalyticsEventName eventName) const;

    int orderType = RestaurantOrderTypeDescription::DEFAULT_ORDER_TYPE;
    /// Both are null when the neighbour of a saved order has left the game data.
    Ptr<NpcDescription> npcDescription;
    Ptr<NpcOrderTextDescription> npcOrderTextDescription;
    /// Its place on the jobs map, from 1; 0 while it has none.
    int pinId = 0;

    Event<> DiscardedEvent;
    Event<RestaurantOrderItem*> ServedEvent;

protected:
    explicit RestaurantOrderItem(RestaurantOrderItemDescription* description);

    /// The rewards include the quest rewards.
    bool TryServe(LootRewards& rewards, LootRewards& questRewards);
    void FireServedEvent();

    /// In seconds.
    virtual int GetDiscardTime() const = 0;
    virtual NpcOrderTextDescription* PickNpcJobText(const NpcDescription& npc) const;
    NpcOrderTextDescription* PickRandomJobTextDescription() const;

    Ptr<OrderIngredient> CreateOrderIngredient(IngredientItemDescription* ingredient, int count) override;
    Ptr<OrderItemNode> WriteOrderItemNode() override;
    void ReadOrderItemNode(const OrderItemNode& record) override;

private:
    NpcDescription* GetNpcDescription(const ClassicOrders& orderItems,
                                      const RestaurantOrderItem* lastServedOrderItem) const;
};

/// One of the board's everyday orders.
class RestaurantClassicOrderItem : public RestaurantOrderItem {
public:
    explicit RestaurantClassicOrderItem(RestaurantClassicOrderItemDescription* description)
        : RestaurantOrderItem(description) {}

    void SetPredefinedOrder(const OrderItemPredefinedOrderDescription& predefinedOrder);
    /// 0 for a random order.
    int PredefinedOrderId() const { return predefinedOrderId; }
    bool IsPredefinedOrder() const { return predefinedOrderId > 0; }

    /// The caller then takes the order from the player.
    bool TryServeClassicOrder(DateTime now, LootRewards& rewards);
    /// The order leaves the player.
    bool TryBuySkipDiscard(DateTime now) override;

    Event<RestaurantClassicOrderItem*> DiscardSkippedEvent;

protected:
    int GetDiscardTime() const override;
    Ptr<OrderItemNode> WriteOrderItemNode() override;
    void ReadOrderItemNode(const OrderItemNode& record) override;
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;

private:
    int predefinedOrderId = 0;
};

/// The order that also pays a mystery box. Served or discarded, it stays with the player while it reloads.
class RestaurantBonusOrderItem : public RestaurantOrderItem {
public:
    explicit RestaurantBonusOrderItem(RestaurantBonusOrderItemDescription* description);

    RestaurantBonusOrderItemDescription* GetRestaurantBonusOrderItemDescription() const;
    /// Null when the game data names none.
    MysteryBoxItemDescription* GetMysteryBox() const;

    bool TryServeBonusOrder(DateTime now, LootRewards& rewards, LootRewards& bonusRewards);
    bool TryBuySkipDiscard(DateTime /*now*/) override { return false; }

protected:
    int GetDiscardTime() const override;
    NpcOrderTextDescription* PickNpcJobText(const NpcDescription& npc) const override;

private:
    LootRewards OpenMysteryBox();
};
