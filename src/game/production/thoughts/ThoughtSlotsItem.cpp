/*
 * Holds the row of slots, decides which of them are open, and puts payment and notification around
 * the steps that a ThoughtSlot carries out. The slots are built on first use, and a slot's index
 * is also its slotId, so a slot is open when its id is below AvailableSlots. Planting, skipping
 * and harvesting should go through the methods here, since the slot itself does not fire
 * UpdatedEvent. Saving keeps the purchase count and the slots in production; the others are
 * rebuilt from the description.
 */
#include "game/production/thoughts/ThoughtSlotsItem.h"

#include <algorithm>

#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ProductionNodes.h"

ThoughtSlotsItem::ThoughtSlotsItem(ThoughtSlotsItemDescription* description)
    : BaseItem(description), thoughtSlotsItemDescription(description) {}

// An empty vector means not built yet. With 2 initial slots and 3 for sale, ids 0 and 1 are the
// initial ones and 2 to 4 those for sale. Changing this order would move saved thoughts to other
// slots.
const std::vector<Ptr<ThoughtSlot>>& ThoughtSlotsItem::ThoughtSlots() {
    if (!thoughtSlots.empty()) {
        return thoughtSlots;
    }
    const auto addSlot = [this](ThoughtSlotDescription* slot) {
        // The size is read before the slot is added, so it equals the index that the slot gets.
        thoughtSlots.push_back(Make<ThoughtSlot>(this, slot, static_cast<int>(thoughtSlots.size())));
    };
    for (int i = 0; i < thoughtSlotsItemDescription->initialSlots; ++i) {
        addSlot(Make<ThoughtSlotDescription>());
    }
    for (ThoughtSlotDescription* forSale : thoughtSlotsItemDescription->additionalThoughtSlots) {
        addSlot(forSale);
    }
    return thoughtSlots;
}

int ThoughtSlotsItem::AvailableSlots() const {
    // A record may count more purchases than the game data has slots for.
    const int forSale = static_cast<int>(thoughtSlotsItemDescription->additionalThoughtSlots.size());
    // A negative initial count is taken as 0, to match the loop that builds the slots. With 2
    // initial slots, 3 for sale and 5 recorded purchases this gives 2 + 3 = 5, not 7.
    return std::max(thoughtSlotsItemDescription->initialSlots, 0) + std::min(purchasedSlots, forSale);
}

// An open slot whose requirements are not met is passed over, and a later one may be returned.
ThoughtSlot* ThoughtSlotsItem::GetFirstEmptyThoughtSlot() {
    for (ThoughtSlot* slot : ThoughtSlots()) {
        if (slot->slotId < AvailableSlots() && slot->CanBeUsed()) {
            return slot;
        }
    }
    return nullptr;
}

bool ThoughtSlotsItem::ContainsItem(const ItemDescription* item) {
    return std::ranges::any_of(ThoughtSlots(), [item](const ThoughtSlot* slot) { return slot->ContainsItem(item); });
}

// A thought that grows no item is never free. Once a free one is planted, ContainsItem finds it,
// so a second of the same kind has to be paid for.
bool ThoughtSlotsItem::IsFreeThought(const ThoughtDescription* thought) {
    const ItemDescription* grown = thought->GetContainedItemDescription();
    return grown && Owner()->GetItemCount(grown->id) == 0 && !ContainsItem(grown);
}

std::optional<DateTime> ThoughtSlotsItem::GetClosestThoughtFinishTime(DateTime now) {
    std::optional<DateTime> closest;
    for (const ThoughtSlot* slot : ThoughtSlots()) {
        // Ready slots are left out, as their finish time has passed and would win the comparison.
        // A growing slot has a timer, so its complete time can be dereferenced.
        if (slot->IsGrowing(now) && (!closest || *slot->GetCompleteTime() < *closest)) {
            closest = slot->GetCompleteTime();
        }
    }
    return closest;
}

ThoughtSlot* ThoughtSlotsItem::TryAddThought(ThoughtDescription* thought, DateTime now) {
    // The slot is looked up before the payment, so that nothing is charged when there is no room.
    ThoughtSlot* slot = GetFirstEmptyThoughtSlot();
    if (!slot) {
        return nullptr;
    }
    // Must be settled before planting: afterwards the slot holds the item and the answer would be
    // no.
    const bool isFree = IsFreeThought(thought);
    if (!isFree && !Owner()->TryDeductItemCost(thought, 1, nullptr)) {
        return nullptr;
    }
    slot->StartProduction(now, thought);
    if (isFree) {
        ZarvoAnalyticsEvent event(AnalyticsEventName::plantFreeThought, Owner());
        event.AddParam(AnalyticsEventParameter::collectibleName, thought->Name());
        event.Send();
    }
    UpdatedEvent.Fire();
    return slot;
}

bool ThoughtSlotsItem::TryCollectingRewards(ThoughtSlot* slot, DateTime now, LootRewards& rewards) {
    if (!slot->TryCollectingRewards(now, rewards)) {
        return false;
    }
    UpdatedEvent.Fire();
    return true;
}

bool ThoughtSlotsItem::TryBuySkipThought(ThoughtSlot* slot, DateTime now) {
    if (!slot->TryBuySkipThought(now)) {
        return false;
    }
    UpdatedEvent.Fire();
    return true;
}

bool ThoughtSlotsItem::TryBuyThoughtSlot(ThoughtSlot* slot) {
    // Refuses when every slot is open already, for example 5 available out of 5.
    if (AvailableSlots() >= std::ssize(ThoughtSlots()) || !slot->AreRequirementsSatisfied()) {
        return false;
    }
    const CostGroupDescription* cost = slot->GetSlotCost();
    // Stays null for a price without tokens. Otherwise it is made before the payment, which takes
    // it along, and sent after it.
    Ptr<ZarvoAnalyticsEvent> tokenEvent;
    if (AnalyticsEventUtils::DoesCostContainTokens(cost)) {
        tokenEvent = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::tokenSpend, Owner());
        tokenEvent->AddParam(AnalyticsEventParameter::tokenSpendCategory, "EventPlannerSlotPurchase");
    }
    if (cost && !cost->TryDeductFromPlayer(*Owner(), tokenEvent)) {
        return false;
    }
    // Raised before the report below, which reads AvailableSlots. With 2 initial slots, a first
    // purchase makes that 3 and the report says 4.
    ++purchasedSlots;
    ValidationManager::Instance()->BuyThoughtSlot(description->id);
    if (tokenEvent) {
        // The reports have always counted one ahead.
        tokenEvent->AddParam(AnalyticsEventParameter::slotID, AvailableSlots() + 1);
        tokenEvent->Send();
    }
    return true;
}

// Does nothing when no open slot can be used.
void ThoughtSlotsItem::SetThoughtProgress(ThoughtDescription* thought, float progress) {
    if (ThoughtSlot* slot = GetFirstEmptyThoughtSlot()) {
        slot->SetProgress(NowUtc(), thought, progress);
    }
}

Ptr<ItemNode> ThoughtSlotsItem::WriteSaveDataImpl() {
    const auto node = Make<ThoughtSlotsItemNode>();
    node->purchasedSlots = purchasedSlots;
    node->thoughtSlots = {};
    for (ThoughtSlot* slot : ThoughtSlots()) {
        // Empty slots are left out, so the position in the record means nothing. The saved slotId
        // puts each thought back in its place.
        if (slot->IsThoughtInProduction()) {
            node->thoughtSlots.push_back(As<ThoughtSlotNode>(slot->WriteSaveData()));
        }
    }
    return node;
}

void ThoughtSlotsItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<ThoughtSlotsItemNode>(record);
    // Only the lower bound is enforced here. A count above the slots for sale is kept and saved
    // again, and AvailableSlots limits its effect.
    purchasedSlots = std::max(node.purchasedSlots, 0);
    for (const ThoughtSlotNode* saved : node.thoughtSlots) {
        // Calling ThoughtSlots also builds the slots, which must happen before `thoughtSlots` is
        // indexed directly below. Records with an id outside the row are skipped.
        if (saved && saved->slotId >= 0 && saved->slotId < std::ssize(ThoughtSlots())) {
            thoughtSlots[saved->slotId]->ReadSaveData(*saved);
        }
    }
}
