#pragma once

#include "game/server/records/ItemNodes.h"

#include <cstdint>

class HelpMessageNode;
class LootsNode;

/// One line of an order.
class OrderIngredientNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    int count = 0;
};

class OrderItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// What the order pays.
    Ptr<LootsNode> loots;
    RecordList<Ptr<OrderIngredientNode>> ingredients;

protected:
    OrderItemNode() = default;
};

class RestaurantOrderItemNode : public OrderItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<AppointmentNode> discard;
    /// The index among the open orders.
    int menuOrder = 0;
    int orderType = 0;
    int predefinedOrderId = 0;
    int npcId = 0;
    int npcJobTextId = 0;
    /// The pin on the jobs map, from 1.
    int pinId = 0;
};

class GuildEventOrderItemNode : public OrderItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<AppointmentNode> discard;
    /// Null when the order does not expire.
    Ptr<AppointmentNode> expire;
    int menuOrder = 0;
    int predefinedOrderId = 0;
};

class FoodTruckOrderItemNode : public OrderItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<AppointmentNode> duration;
    Ptr<AppointmentNode> cooldown;
    int helpRequestCount = 0;
    bool rewardCollected = false;
    int templateId = 0;
    bool isGolden = false;
};

class FoodTruckOrderIngredientNode : public OrderIngredientNode {
public:
    void DeclareFields(RecordFields& fields) override;

    bool rewardCollected = false;
    bool helpRequested = false;
    Ptr<HelpMessageNode> acceptedHelp;
};

class FoodTruckBuildingComponentNode : public ComponentNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int completedOrderCount = 0;
    /// The truck's first order is still to come.
    bool firstOrder = false;
    int level = 0;
    /// Orders made since the last golden one.
    int sequentialOrderCount = 0;
    /// From an upgrade until the next order is made.
    bool afterUpgrade = false;
};

class ServingOrderItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::int64_t startTime = 0;
    RecordList<int> ingredientIds;
};

class UsedPredefinedOrdersItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int orderId = 0;
    RecordList<int> usedIds;
};

void RegisterOrderNodes();
