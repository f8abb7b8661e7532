/*
 * Keeps a player's unlocked layout slots and the id of the active one, and carries out changes
 * across the player's buildings and expansions. The slot list is either read from a save record or
 * built from the description on first use, and saving, lookup and unlocking all go through it. The
 * operations check first, then change the items, then tell the ValidationManager and send an
 * analytics event.
 */
#include "game/world/layouts/LayoutItem.h"

#include <algorithm>

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/WorldNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/layouts/LayoutItemDescription.h"

namespace {

// Turns empty text into no value, so that "unnamed" has a single form and names can be compared
// directly.
OptionalText NoneIfEmpty(std::string_view text) {
    return text.empty() ? std::nullopt : OptionalText(text);
}

void Report(AnalyticsEventName what, LocalPlayer* player, int layoutId) {
    ZarvoAnalyticsEvent event(what, player);
    event.AddParam(AnalyticsEventParameter::_Number_or_ID, layoutId);
    event.Send();
}

}  // namespace

// An empty name clears the current one. Setting the name it already has returns early, so nothing
// is journaled.
void LayoutSlot::SetName(std::string_view newName) {
    const OptionalText wanted = NoneIfEmpty(newName);
    if (wanted == name) {
        return;
    }
    name = wanted;
    ValidationManager::Instance()->SetLayoutName(id, name);
}

Ptr<LayoutSlotNode> LayoutSlot::WriteSaveData() const {
    const auto record = Make<LayoutSlotNode>();
    record->id = id;
    record->name = name;
    return record;
}

// A missing name and an empty one in the record both end up as no name. Nothing is journaled here,
// unlike in SetName.
void LayoutSlot::ReadSaveData(const LayoutSlotNode& record) {
    id = record.id;
    name = NoneIfEmpty(record.name.value_or(""));
}

LayoutItem::LayoutItem(LayoutItemDescription* description) : BaseItem(description) {}

LayoutItemDescription* LayoutItem::GetLayoutItemDescription() const {
    return static_cast<LayoutItemDescription*>(description.Get());
}

// Fills the list on the first call, which is why the member is mutable. The optional tells "not
// built yet" from "built but empty", so a list read from a save is never refilled.
const std::vector<Ptr<LayoutSlot>>& LayoutItem::Slots() const {
    if (!slots) {
        slots.emplace();
        for (const LayoutSlotDescription* slot : GetLayoutItemDescription()->slots) {
            // Without an owner there is no player to test a cost against, so only slots that have
            // no cost at all count as free.
            if (Owner() ? slot->IsFree(*Owner()) : !slot->cost) {
                slots->push_back(slot->CreateLayoutSlot());
            }
        }
    }
    return *slots;
}

LayoutSlot* LayoutItem::GetLayoutSlot(int layoutId) const {
    const auto found = std::ranges::find(Slots(), layoutId, &LayoutSlot::Id);
    return found == Slots().end() ? nullptr : found->Get();
}

LayoutSlotDescription* LayoutItem::GetNextLayoutSlot() const {
    const std::vector<Ptr<LayoutSlotDescription>>& all = GetLayoutItemDescription()->slots;
    // The number of unlocked slots doubles as the index of the next one, which relies on unlocking
    // in description order. With 2 of 5 unlocked, the next is all[2], the third.
    return Slots().size() < all.size() ? all[Slots().size()].Get() : nullptr;
}

// Payment comes before the slot is added, so a refused cost leaves the list unchanged. The event
// is handed to the deduction and sent only once the unlock has gone through.
bool LayoutItem::TryUnlockLayoutSlot() {
    const LayoutSlotDescription* next = GetNextLayoutSlot();
    if (!next) {
        return false;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::CashSpend_Layouts_UnlockSlot, Owner());
    if (next->cost && !next->cost->TryDeductFromPlayer(*Owner(), &event)) {
        return false;
    }
    // The optional is certain to be filled here, because GetNextLayoutSlot has called Slots().
    slots->push_back(next->CreateLayoutSlot());
    ValidationManager::Instance()->UnlockLayout();
    event.Send();
    return true;
}

// A limit of 1 ends the search at the first missing building, which is enough for a yes or no.
bool LayoutItem::IsLayoutSlotValid(int layoutId) const {
    return FindInvalidKeyBuildingsInLayout(layoutId, 1).empty();
}

// Only buildings marked permanent count as key buildings. The limit is tested after each addition:
// with maxCount 2 and three missing, the first two found are returned.
std::vector<Item::BuildingItem*> LayoutItem::FindInvalidKeyBuildingsInLayout(int layoutId, int maxCount) const {
    std::vector<Item::BuildingItem*> missing;
    for (Item::BuildingItem* building : Owner()->FindAllItemsWithType<Item::BuildingItem>()) {
        if (!building->GetBuildingItemDescription()->permanent || building->IsVisibleInLayout(layoutId)) {
            continue;
        }
        missing.push_back(building);
        if (std::ssize(missing) >= maxCount) {
            break;
        }
    }
    return missing;
}

bool LayoutItem::TrySetActiveLayoutSlot(int layoutId) {
    // Choosing the layout that is already active is refused as well, so false does not always mean
    // that a key building is missing.
    if (layoutId == activeLayoutId || !IsLayoutSlotValid(layoutId)) {
        return false;
    }
    activeLayoutId = layoutId;
    ValidationManager::Instance()->SetActiveLayout(layoutId);
    Report(AnalyticsEventName::Layouts_SetActive, Owner(), layoutId);
    return true;
}

// The active layout may be the source of a copy but never its target. Whether the two slots exist
// is checked by TryCloneLayoutSlot.
bool LayoutItem::CanCloneLayout(int fromLayoutId, int toLayoutId) const {
    return fromLayoutId != toLayoutId && toLayoutId != activeLayoutId;
}

bool LayoutItem::TryCloneLayoutSlot(int fromLayoutId, int toLayoutId) {
    const LayoutSlot* source = GetLayoutSlot(fromLayoutId);
    LayoutSlot* target = GetLayoutSlot(toLayoutId);
    if (!CanCloneLayout(fromLayoutId, toLayoutId) || !source || !target) {
        return false;
    }
    // The target is made to match the source, not merged with it. A building placed in both takes
    // the source's position and facing; one placed only in the target loses that placement, and
    // goes to the stash if it was its last.
    for (Item::BuildingItem* building : MovableBuildings()) {
        if (const BuildingItemLayout* place = building->GetLayout(fromLayoutId)) {
            building->SetLayout(toLayoutId, place->gridPosition, place->facing);
        } else {
            building->RemoveLayout(toLayoutId);
            StashIfUnplaced(*building);
        }
    }
    // Expansions follow the same rule with their floor tiles, but there is no stashing for them.
    for (ExpansionItem* expansion : Owner()->FindAllItemsWithType<ExpansionItem>()) {
        if (const ExpansionItemLayout* tiles = expansion->GetLayout(fromLayoutId)) {
            expansion->SetTileData(toLayoutId, tiles->tileGrid.TileIds());
        } else {
            expansion->RemoveLayout(toLayoutId);
        }
    }
    target->CopyNameFrom(*source);
    ValidationManager::Instance()->CloneLayout(fromLayoutId, toLayoutId);
    Report(AnalyticsEventName::Layouts_Copy, Owner(), toLayoutId);
    return true;
}

bool LayoutItem::TryStashAllBuildingsInLayout(int layoutId) {
    if (layoutId == activeLayoutId) {
        return false;
    }
    for (Item::BuildingItem* building : MovableBuildings()) {
        // Only a building for which RemoveLayout returns true is considered for the stash; the
        // others are passed over.
        if (building->RemoveLayout(layoutId)) {
            StashIfUnplaced(*building);
        }
    }
    for (ExpansionItem* expansion : Owner()->FindAllItemsWithType<ExpansionItem>()) {
        expansion->RemoveLayout(layoutId);
    }
    ValidationManager::Instance()->StashAll(layoutId);
    Report(AnalyticsEventName::Layouts_Edit_ClearAll, Owner(), layoutId);
    return true;
}

// Leaves out default buildings, so copying and clearing never alter their placements. The result
// is a list of its own, so callers can stash items while walking it.
std::vector<Item::BuildingItem*> LayoutItem::MovableBuildings() const {
    std::vector<Item::BuildingItem*> buildings = Owner()->FindAllItemsWithType<Item::BuildingItem>();
    std::erase_if(buildings, [](const Item::BuildingItem* building) {
        return building->GetBuildingItemDescription()->IsDefaultBuilding();
    });
    return buildings;
}

// Call this after removing a placement: it looks at what remains. A building that still stands in
// another layout is kept out of the stash.
void LayoutItem::StashIfUnplaced(Item::BuildingItem& building) {
    if (building.Layouts().empty()) {
        Owner()->StashItem(&building);
    }
}

// Goes through Slots(), so an item whose list was never asked for still saves its free slots.
Ptr<ItemNode> LayoutItem::WriteSaveDataImpl() {
    const auto record = Make<LayoutItemNode>();
    record->activeLayoutId = activeLayoutId;
    record->slots = {};
    for (const LayoutSlot* slot : Slots()) {
        record->slots.push_back(slot->WriteSaveData());
    }
    return record;
}

// A record of another type leaves the item as it was. Otherwise the saved slots replace the
// current list, and null entries are skipped. A record without slots gives an empty list, which
// Slots() does not fill with the free ones.
void LayoutItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* layouts = As<LayoutItemNode>(&record);
    if (!layouts) {
        return;
    }
    activeLayoutId = layouts->activeLayoutId;
    slots.emplace();
    for (const LayoutSlotNode* slot : layouts->slots) {
        if (slot) {
            slots->emplace_back(Make<LayoutSlot>())->ReadSaveData(*slot);
        }
    }
}
