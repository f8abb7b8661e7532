#pragma once

#include <optional>
#include <vector>

#include "game/items/BaseItem.h"
#include "game/production/thoughts/ThoughtSlot.h"

class ThoughtSlotsItemDescription;

/// The slots in which an avatar grows thoughts. Every change is journalled; a refusal changes and shows nothing.
class ThoughtSlotsItem : public Item::BaseItem {
public:
    explicit ThoughtSlotsItem(ThoughtSlotsItemDescription* description);

    /// The open slots, and then those that are still for sale.
    const std::vector<Ptr<ThoughtSlot>>& ThoughtSlots();
    /// How many are open.
    int AvailableSlots() const;
    int PurchasedSlots() const { return purchasedSlots; }

    /// The first open slot that can be used, or null.
    ThoughtSlot* GetFirstEmptyThoughtSlot();
    /// Whether a slot holds a thought of that item, growing or ready.
    bool ContainsItem(const ItemDescription* item);
    /// The owner has none of its ingredient and none is growing, so he would otherwise be stuck.
    bool IsFreeThought(const ThoughtDescription* thought);
    bool IsAnyThoughtGrowing(DateTime now) { return GetClosestThoughtFinishTime(now).has_value(); }
    std::optional<DateTime> GetClosestThoughtFinishTime(DateTime now);

    /// Pays for the thought, and gives the slot that it was planted in, or null.
    ThoughtSlot* TryAddThought(ThoughtDescription* thought, DateTime now);
    bool TryCollectingRewards(ThoughtSlot* slot, DateTime now, std::vector<Ptr<LootReward>>& rewards);
    bool TryBuySkipThought(ThoughtSlot* slot, DateTime now);
    /// Pays that slot's price, and opens the next locked one.
    bool TryBuyThoughtSlot(ThoughtSlot* slot);
    /// For a new player: nothing is charged or journalled.
    void SetThoughtProgress(ThoughtDescription* thought, float progress);

    const Ptr<ThoughtSlotsItemDescription> thoughtSlotsItemDescription;

    /// After a planting, a skip and a harvest.
    Event<> UpdatedEvent;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    int purchasedSlots = 0;
    std::vector<Ptr<ThoughtSlot>> thoughtSlots;
};
