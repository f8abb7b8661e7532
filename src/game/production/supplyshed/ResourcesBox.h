#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Handles.h"
#include "game/server/saves/Savable.h"

class CostDescription;
class IngredientItemDescription;
class LocalPlayer;
class LootReward;
class ResourcesBoxDescription;
class SupplyShedComponent;

namespace Item {
class Appointment;
}

/// What one slot of the supply shed holds: a box under way, a delivered one, or a blank one while the slot is free.
class ResourcesBox : public Managed, public JsonSavable {
public:
    ResourcesBox(ResourcesBoxDescription* description, SupplyShedComponent* shed, int slotId);

    bool IsBlank() const;
    IngredientItemDescription* Ingredient() const;
    int GetResourcesStorageId() const;
    /// The units still to take.
    int ItemCount() const { return itemCount; }

    void StartOrder(DateTime now);
    bool IsCompleted(DateTime now) const;
    /// In seconds.
    float GetOrderTimeLeft(DateTime now) const;
    DateTime GetCompleteOrderTime() const;
    /// Null when no time is left.
    CostDescription* GetSkipCost(DateTime now) const;
    int GetCashSkipCost(DateTime now) const;
    /// Announces the delivery, if it has happened.
    void TriggerOrderCompleted(DateTime now);

    /// Takes one unit, delivered or not, and journals that. `rewards` receives what was granted, which is pending.
    bool TryCollectSupply(LocalPlayer& player, DateTime now, std::vector<Ptr<LootReward>>& rewards);
    bool TrySkipOrderCooldown(LocalPlayer& player, DateTime now);

    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    const Ptr<ResourcesBoxDescription> resourcesBoxDescription;
    const Ref<SupplyShedComponent> supplyShedComponent;
    const int slotId;
    const Ptr<Item::Appointment> appointment;

    Event<ResourcesBox*> OrderCompletedEvent;
    Event<ResourcesBox*> AllSuppliesCollectedEvent;

private:
    int itemCount;
};
