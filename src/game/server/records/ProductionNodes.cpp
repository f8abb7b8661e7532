/*
 * Declares the JSON keys of everything that produces goods over time, from food buildings and
 * supply sheds to farms and the harbor, and registers the classes. Components begin with
 * ComponentNode's fields and items with ItemNode's, then add their own. Nested records such as
 * boxes, slots and products are reached through a pointer or list in their owner, and are
 * registered as classes in their own right.
 */
#include "game/server/records/ProductionNodes.h"

#include "game/server/records/LootNodes.h"
#include "game/server/records/RecordFields.h"

void ProductItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("levelIndex", levelIndex);
    fields.Add("exp", exp);
}

void FoodBuildingProductNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("levelIndex", levelIndex);
}

// A finished product carries its loots in place of the levelIndex that a waiting one has, so what
// it gives is stored with it and need not be worked out from the level again.
void FoodBuildingCompletedProductNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("appointment", appointment);
    fields.Add("loots", loots);
}

void FoodBuildingComponentNode::DeclareFields(RecordFields& fields) {
    ComponentNode::DeclareFields(fields);
    fields.Add("additionalQueueSlots", additionalQueueSlots);
    // Belongs to the building, while completed products have appointments of their own under the
    // same key: a building with two completed products has up to three appointments.
    fields.Add("appointment", appointment);
    fields.Add("activeProduct", activeProduct);
    fields.Add("queuedProducts", queuedProducts);
    fields.Add("completedProducts", completedProducts);
}

void FunctionalBuildingComponentNode::DeclareFields(RecordFields& fields) {
    ComponentNode::DeclareFields(fields);
    fields.Add("appointment", appointment);
    fields.Add("restockCount", restockCount);
}

void ResourcesBoxNode::DeclareFields(RecordFields& fields) {
    fields.Add("appointment", appointment);
    fields.Add("itemCount", itemCount);
    fields.Add("itemId", itemId);
    fields.Add("slotId", slotId);
}

void SupplyShedComponentNode::DeclareFields(RecordFields& fields) {
    ComponentNode::DeclareFields(fields);
    fields.Add("levelIndex", levelIndex);
    fields.Add("boxes", boxes);
}

void ThoughtSlotNode::DeclareFields(RecordFields& fields) {
    fields.Add("thoughtId", thoughtId);
    fields.Add("slotId", slotId);
    fields.Add("appointment", appointment);
}

void ThoughtSlotsItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("purchasedSlots", purchasedSlots);
    // An entry's position in the list is not its slot. If slots 0 and 2 hold thoughts, the list
    // has two entries, and the second one has slotId 2.
    fields.Add("thoughtSlots", thoughtSlots);
}

void FarmBuildingComponentNode::DeclareFields(RecordFields& fields) {
    ComponentNode::DeclareFields(fields);
    fields.Add("cropId", cropId);
    fields.Add("appointment", appointment);
}

void HarvesterNode::DeclareFields(RecordFields& fields) {
    // The start is the sole stored value, so how long the harvester has been running must be
    // worked out against the current time.
    fields.Add("startTime", startTime);
}

void HarborComponentNode::DeclareFields(RecordFields& fields) {
    ComponentNode::DeclareFields(fields);
    fields.Add("chosenNpcIds", chosenNpcIds);
    fields.Add("harvester", harvester);
}

void BuyerComponentNode::DeclareFields(RecordFields& fields) {
    ComponentNode::DeclareFields(fields);
    fields.Add("ingredientId", ingredientId);
    fields.Add("count", count);
}

void RegisterProductionNodes() {
    RegisterRecord<ProductItemNode, ItemNode>("ProductItemNode");
    // Registered without a base argument because it derives straight from Utils::JsonNode, like
    // the completed product, the resources box, the thought slot and the harvester.
    RegisterRecord<FoodBuildingProductNode>("FoodBuildingProductNode");
    RegisterRecord<FoodBuildingCompletedProductNode>("FoodBuildingCompletedProductNode");
    RegisterRecord<FoodBuildingComponentNode, ComponentNode>("FoodBuildingComponentNode");
    RegisterRecord<FunctionalBuildingComponentNode, ComponentNode>("FunctionalBuildingComponentNode");
    RegisterRecord<ResourcesBoxNode>("ResourcesBoxNode");
    RegisterRecord<SupplyShedComponentNode, ComponentNode>("SupplyShedComponentNode");
    RegisterRecord<ThoughtSlotNode>("ThoughtSlotNode");
    RegisterRecord<ThoughtSlotsItemNode, ItemNode>("ThoughtSlotsItemNode");
    RegisterRecord<FarmBuildingComponentNode, ComponentNode>("FarmBuildingComponentNode");
    RegisterRecord<HarvesterNode>("HarvesterNode");
    RegisterRecord<HarborComponentNode, ComponentNode>("HarborComponentNode");
    RegisterRecord<BuyerComponentNode, ComponentNode>("BuyerComponentNode");
}
