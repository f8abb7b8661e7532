#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Handles.h"
#include "game/server/saves/Savable.h"

class CostDescription;
class CostGroupDescription;
class ItemDescription;
class LootReward;
class ThoughtDescription;
class ThoughtSlotDescription;
class ThoughtSlotsItem;

namespace Item {
class Appointment;
}

/// Where one thought grows: empty, growing, or ready to be harvested. A thought without a timer is ready.
class ThoughtSlot : public Managed, public JsonSavable {
public:
    ThoughtSlot(ThoughtSlotsItem* item, ThoughtSlotDescription* description, int slotId);

    /// Both are null while the slot is empty.
    ThoughtDescription* GetThoughtDescription() const { return thoughtDescription; }
    Item::Appointment* GetAppointment() const { return appointment; }

    /// It holds a thought, growing or ready.
    bool IsThoughtInProduction() const { return thoughtDescription != nullptr; }
    /// Also when it is empty.
    bool IsComplete(DateTime now) const;
    bool IsGrowing(DateTime now) const { return IsThoughtInProduction() && !IsComplete(now); }
    bool IsReadyToBeCollected(DateTime now) const { return IsThoughtInProduction() && IsComplete(now); }
    bool AreRequirementsSatisfied() const;
    bool CanBeUsed() const { return !IsThoughtInProduction() && AreRequirementsSatisfied(); }
    bool ContainsItem(const ItemDescription* item) const;

    /// Durations are in seconds. Without a timer these give none, or 0.
    std::optional<float> GetTimeLeft(DateTime now) const;
    std::optional<DateTime> GetCompleteTime() const;
    float GetAppointmentDuration() const;
    double GetAppointmentElapsedTime(DateTime now) const;
    CostDescription* GetThoughtSkipCost(DateTime now) const;

    CostGroupDescription* GetSlotCost() const;
    int GetLootItemCount() const;
    bool HasEnoughStorageRoom() const;

    /// Journals the planting, and charges nothing.
    void StartProduction(DateTime now, ThoughtDescription* thought);
    /// Plants it partly grown, and tells nobody.
    void SetProgress(DateTime now, ThoughtDescription* thought, float progress);
    bool TryBuySkipThought(DateTime now);
    /// `rewards` receives the harvest, which is pending.
    bool TryCollectingRewards(DateTime now, std::vector<Ptr<LootReward>>& rewards);

    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    const Ref<ThoughtSlotsItem> thoughtSlotsItem;
    const Ptr<ThoughtSlotDescription> thoughtSlotDescription;
    const int slotId;

    Event<ThoughtDescription*> StartProductionEvent;

private:
    Ptr<ThoughtDescription> thoughtDescription;
    Ptr<Item::Appointment> appointment;
};
