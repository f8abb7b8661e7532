/*
 * Ties the members of the order records to their keys in the JSON record and registers the classes
 * by name. A derived record calls its base's DeclareFields first and then adds its own keys, so a
 * restaurant order carries what ItemNode declares, then the loots and ingredients of
 * OrderItemNode, then seven keys of its own. RegisterOrderNodes has to run before such records are
 * read, so that a class name can be matched to its type.
 */
#include "game/server/records/OrderNodes.h"

#include "game/server/records/LootNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/RecordFields.h"

void OrderIngredientNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("count", count);
}

void OrderItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("loots", loots);
    // The list holds base pointers, so an entry may also be a FoodTruckOrderIngredientNode with
    // its help state.
    fields.Add("ingredients", ingredients);
}

void RestaurantOrderItemNode::DeclareFields(RecordFields& fields) {
    OrderItemNode::DeclareFields(fields);
    fields.Add("discard", discard);
    fields.Add("menuOrder", menuOrder);
    fields.Add("orderType", orderType);
    fields.Add("predefinedOrderId", predefinedOrderId);
    fields.Add("npcId", npcId);
    fields.Add("npcJobTextId", npcJobTextId);
    fields.Add("pinId", pinId);
}

void GuildEventOrderItemNode::DeclareFields(RecordFields& fields) {
    OrderItemNode::DeclareFields(fields);
    fields.Add("discard", discard);
    fields.Add("expire", expire);
    fields.Add("menuOrder", menuOrder);
    fields.Add("predefinedOrderId", predefinedOrderId);
}

void FoodTruckOrderItemNode::DeclareFields(RecordFields& fields) {
    OrderItemNode::DeclareFields(fields);
    fields.Add("duration", duration);
    fields.Add("cooldown", cooldown);
    fields.Add("helpRequestCount", helpRequestCount);
    // Separate from the flag of the same name on the order's lines: a food truck order with three
    // lines has four such flags, one here and one per line.
    fields.Add("rewardCollected", rewardCollected);
    fields.Add("templateId", templateId);
    fields.Add("isGolden", isGolden);
}

void FoodTruckOrderIngredientNode::DeclareFields(RecordFields& fields) {
    OrderIngredientNode::DeclareFields(fields);
    fields.Add("rewardCollected", rewardCollected);
    fields.Add("helpRequested", helpRequested);
    // Typed as the base message, so code that needs orderId or index must first cast to
    // FoodTruckHelpMessageNode.
    fields.Add("acceptedHelp", acceptedHelp);
}

void FoodTruckBuildingComponentNode::DeclareFields(RecordFields& fields) {
    ComponentNode::DeclareFields(fields);
    fields.Add("completedOrderCount", completedOrderCount);
    fields.Add("firstOrder", firstOrder);
    fields.Add("level", level);
    fields.Add("sequentialOrderCount", sequentialOrderCount);
    fields.Add("afterUpgrade", afterUpgrade);
}

void ServingOrderItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("startTime", startTime);
    fields.Add("ingredientIds", ingredientIds);
}

void UsedPredefinedOrdersItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("orderId", orderId);
    fields.Add("usedIds", usedIds);
}

void RegisterOrderNodes() {
    RegisterRecord<OrderIngredientNode>("OrderIngredientNode");
    // The constructor of OrderItemNode is protected, so it serves as a base, and real orders are
    // created as one of the derived classes below.
    RegisterRecord<OrderItemNode, ItemNode>("OrderItemNode");
    RegisterRecord<RestaurantOrderItemNode, OrderItemNode>("RestaurantOrderItemNode");
    RegisterRecord<GuildEventOrderItemNode, OrderItemNode>("GuildEventOrderItemNode");
    RegisterRecord<FoodTruckOrderItemNode, OrderItemNode>("FoodTruckOrderItemNode");
    RegisterRecord<FoodTruckOrderIngredientNode, OrderIngredientNode>("FoodTruckOrderIngredientNode");
    RegisterRecord<FoodTruckBuildingComponentNode, ComponentNode>("FoodTruckBuildingComponentNode");
    RegisterRecord<ServingOrderItemNode, ItemNode>("ServingOrderItemNode");
    RegisterRecord<UsedPredefinedOrdersItemNode, ItemNode>("UsedPredefinedOrdersItemNode");
}
