#pragma once

#include <vector>

#include "game/orders/model/OrderItem.h"
#include "game/orders/model/PredefinedOrders.h"

class MysteryBoxItemDescription;
class RestaurantClassicOrderItem;

/// <orderType>: how large random orders of one type are, and how much of the board they may take.
class RestaurantOrderTypeDescription : public Description {
public:
    static constexpr int DEFAULT_ORDER_TYPE = 0;
    static constexpr int BONUS_ORDER_TYPE = 2;

    void DeclareFields(XmlFields& fields) override;

    int orderType = DEFAULT_ORDER_TYPE;
    int minExp = 0;
    int maxExp = 0;
    int maxCount = 0;
    int weight = 0;
};

/// The restaurant's orders from one player level on.
class RestaurantOrderItemDescription : public OrderItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    /// 1 when none can be picked.
    int PickUniqueItemCount() const;

    int level = 0;
    int heat = 0;
    std::vector<Ptr<OrderItemUniqueItemCountDescription>> uniqueItemCounts;
};

/// <restaurantClassicOrder>.
class RestaurantClassicOrderItemDescription : public RestaurantOrderItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<OrderItem> CreateOrderItem() override;
    Ptr<RestaurantClassicOrderItem> CreatePredefinedOrderItem(const OrderItemPredefinedOrderDescription& predefined);

    /// Null when the type is not listed.
    RestaurantOrderTypeDescription* GetOrderTypeDescription(int orderType) const;
    int GetTotalWeight() const;
    bool PickPredefinedOrderChance() const;

    std::vector<Ptr<RestaurantOrderTypeDescription>> ordersTypes;
    /// In percent.
    int predefinedOrderChance = 0;
    std::vector<Ptr<OrderItemPredefinedOrderDescription>> predefinedOrders;
};

/// <restaurantBonusOrder>.
class RestaurantBonusOrderItemDescription : public RestaurantOrderItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<OrderItem> CreateOrderItem() override;

    RestaurantOrderTypeDescription* GetOrderTypeDescription() const { return orderTypeDescription; }

    DescriptionLink<MysteryBoxItemDescription> mysteryBoxItemDescription;

private:
    Ptr<RestaurantOrderTypeDescription> orderTypeDescription;
};
