/*
 * Defines the stored state of the player's production: known products, building queues, supply
 * boxes, thought slots, farms, the harbor and buyers. The classes are plain data with public
 * members, and their one method, DeclareFields, lists those members for the record code. A
 * component owns its nested records through Ptr or RecordList, and timed work is mostly kept as an
 * AppointmentNode beside the thing it times.
 */
#pragma once

#include "game/server/records/ItemNodes.h"

#include <cstdint>

// A forward declaration is enough for the Ptr below; code that looks inside the loots must include
// LootNodes.h.
class LootsNode;

/// A dish or crop that the player knows, with its mastery.
class ProductItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int levelIndex = 0;
    int exp = 0;
};

class FoodBuildingProductNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    int levelIndex = 0;
};

class FoodBuildingCompletedProductNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    Ptr<AppointmentNode> appointment;
    /// What collecting it will give.
    Ptr<LootsNode> loots;
};

/// A food building's production queue.
class FoodBuildingComponentNode : public ComponentNode {
public:
    void DeclareFields(RecordFields& fields) override;

    // Slots on top of the building's normal ones, so this is not the full length of the queue.
    int additionalQueueSlots = 0;
    Ptr<AppointmentNode> appointment;
    // A single product, while the ones waiting behind it are in queuedProducts and the finished
    // ones in completedProducts.
    Ptr<FoodBuildingProductNode> activeProduct;
    RecordList<Ptr<FoodBuildingProductNode>> queuedProducts;
    RecordList<Ptr<FoodBuildingCompletedProductNode>> completedProducts;
};

class FunctionalBuildingComponentNode : public ComponentNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<AppointmentNode> appointment;
    int restockCount = 0;
};

class ResourcesBoxNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<AppointmentNode> appointment;
    int itemCount = 0;
    /// The ingredient, which tells the kind of box.
    int itemId = 0;
    // Tells which slot the box is in, so code should not rely on the box's position in the list.
    int slotId = 0;
};

class SupplyShedComponentNode : public ComponentNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int levelIndex = 0;
    RecordList<Ptr<ResourcesBoxNode>> boxes;
};

class ThoughtSlotNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int thoughtId = 0;
    int slotId = 0;
    Ptr<AppointmentNode> appointment;
};

class ThoughtSlotsItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int purchasedSlots = 0;
    /// Only the slots that hold a thought.
    RecordList<Ptr<ThoughtSlotNode>> thoughtSlots;
};

// The records below are written by the server only.

class FarmBuildingComponentNode : public ComponentNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int cropId = 0;
    Ptr<AppointmentNode> appointment;
};

class HarvesterNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    // A bare time rather than an AppointmentNode as in the farm above, so the two cannot be
    // handled by the same code.
    std::int64_t startTime = 0;
};

class HarborComponentNode : public ComponentNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<int> chosenNpcIds;
    Ptr<HarvesterNode> harvester;
};

class BuyerComponentNode : public ComponentNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int ingredientId = 0;
    // Applies to the one ingredientId above; a buyer has no list of ingredients.
    int count = 0;
};

void RegisterProductionNodes();
