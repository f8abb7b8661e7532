/*
 * Keeps track of what the character wears, with one entry per item that lists the outfits it is
 * worn in. TryEquipItem takes off whatever clashes in one outfit, moves goods between character
 * and owner, and fills the categories left bare with defaults. EquipRandomFreeAvatarItems instead
 * strips the character and dresses it anew for each outfit. Both add through AddAvatarItem, which
 * reuses an existing entry, so an item worn in two outfits takes one copy from the inventory.
 */
#include <algorithm>

#include "engine/base/OrderedMap.h"
#include "game/actors/GameActorItem.h"
#include "game/avatars/BodyPartItemDatabase.h"
#include "game/avatars/EquippedAvatarItem.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/server/journal/ValidationManager.h"

namespace Item {
namespace {

using AvatarItems = GameActorItem::AvatarItems;
using ItemsByCategory = OrderedMap<ItemCategory, AvatarItems>;

// The list must not be empty. Weights are built in the order of the items, so the index drawn from
// them is valid for items too.
AvatarItemDescription* PickRandomItemForOutfit(const AvatarItems& items, OutfitType outfit) {
    std::vector<int> weights;
    for (const AvatarItemDescription* item : items) {
        weights.push_back(item->GetRandomizationWeightForOutfit(outfit));
    }
    return items[Utils::RandomUtils::PickRandomWeightEntry(weights)];
}

AvatarItems PickSharedItems(const AvatarItems& candidates) {
    AvatarItems picks;
    for (const ItemCategory category : GameActorItem::outfitSharedCategories) {
        AvatarItems ofCategory = candidates;
        std::erase_if(ofCategory, [&](const AvatarItemDescription* item) { return item->category != category; });
        if (!ofCategory.empty()) {
            // A shared item is picked once for all outfits, so a single weight has to do, the one
            // for Casual.
            picks.emplace_back(PickRandomItemForOutfit(ofCategory, OutfitType::Casual));
        }
    }
    return picks;
}

/// One of each category that is not shared. What takes several categories is never picked.
AvatarItems PickOutfitItems(const AvatarItems& candidates, OutfitType outfit) {
    ItemsByCategory groups;
    for (AvatarItemDescription* item : candidates) {
        if (!GameActorItem::IsOutfitSharedCategory(item->category) && item->occupyCategories.empty() &&
            item->IsAvailableForOutfit(outfit)) {
            // A group comes into being with its first item, so none is empty when the random pick
            // below is made.
            groups[item->category].emplace_back(item);
        }
    }
    AvatarItems picks;
    for (const auto& [category, group] : groups) {
        picks.emplace_back(PickRandomItemForOutfit(group, outfit));
    }
    return picks;
}

}  // namespace

bool GameActorItem::IsOutfitSharedCategory(ItemCategory category) {
    return std::ranges::find(outfitSharedCategories, category) != outfitSharedCategories.end();
}

AvatarItems GameActorItem::GetAvatarItemDescriptions(OutfitType wornIn) const {
    AvatarItems worn;
    for (const EquippedAvatarItem* entry : equippedAvatarItems) {
        if (entry->MatchOutfit(wornIn)) {
            worn.push_back(entry->description);
        }
    }
    return worn;
}

EquippedAvatarItem* GameActorItem::FindEquippedAvatarItem(int avatarItemId) const {
    for (EquippedAvatarItem* entry : equippedAvatarItems) {
        if (entry->description->id == avatarItemId) {
            return entry;
        }
    }
    return nullptr;
}

std::vector<Ptr<EquippedAvatarItem>> GameActorItem::FindEquippedAvatarItems(const std::vector<ItemCategory>& categories,
                                                                            OutfitType wornIn) const {
    // Filtering a copy lets the caller erase from equippedAvatarItems while walking the result,
    // and the pointers in it keep the removed entries alive.
    std::vector<Ptr<EquippedAvatarItem>> found = equippedAvatarItems;
    std::erase_if(found, [&](const EquippedAvatarItem* entry) {
        return !entry->MatchOutfit(wornIn) || !entry->description->IsOccupyingAnyCategory(categories);
    });
    return found;
}

bool GameActorItem::IsAvatarItemEquipped(const AvatarItemDescription* item, OutfitType wornIn) const {
    return std::ranges::any_of(equippedAvatarItems, [&](const EquippedAvatarItem* entry) {
        return entry->description == item && entry->MatchOutfit(wornIn);
    });
}

bool GameActorItem::IsAvatarItemEquipped(const AvatarItemDescription* item) const {
    return FindEquippedAvatarItem(item->id) != nullptr;
}

EquippedAvatarItem* GameActorItem::AddAvatarItem(AvatarItemDescription* item, OutfitType wornIn) {
    // An item worn in Casual and then added for another outfit still has one entry, now listing
    // both.
    EquippedAvatarItem* entry = FindEquippedAvatarItem(item->id);
    if (!entry) {
        entry = equippedAvatarItems.emplace_back(Make<EquippedAvatarItem>(item));
    }
    entry->AddOutfit(wornIn);
    return entry;
}

bool GameActorItem::IsFreeToWear(AvatarItemDescription& item) const {
    // An avatar that is still being created belongs to nobody yet.
    LocalPlayer* payer = Owner() ? Owner() : MainController::GetLocalPlayer();
    // With neither an owner nor a local player, nothing counts as free.
    return payer && item.IsFree(*payer);
}

bool GameActorItem::CanEquipItem(AvatarItemDescription* item, OutfitType wornIn) const {
    // Wearing it in this same outfit already is a refusal. If worn in another outfit or owned, it
    // needs no further test; otherwise it must meet its requirements and be free.
    if (IsAvatarItemEquipped(item, wornIn)) {
        return false;
    }
    if (IsAvatarItemEquipped(item) || (Owner() && Owner()->OwnsItem(item))) {
        return true;
    }
    return item->AreRequirementsSatisfied() && IsFreeToWear(*item);
}

bool GameActorItem::TryEquipItem(AvatarItemDescription* item, OutfitType wornIn, bool validation) {
    if (!CanEquipItem(item, wornIn)) {
        return false;
    }
    if (validation) {
        ValidationManager::Instance()->EquipBodyPart(Uid(), item->id, static_cast<int>(wornIn));
    }

    AvatarItems replaced;
    std::vector<ItemCategory> freed;
    for (EquippedAvatarItem* entry : FindEquippedAvatarItems(item->GetOccupyingCategories(), wornIn)) {
        replaced.push_back(entry->description);
        // If the old item fills two categories and the new one takes just one of them, the other
        // would be left bare, so it is noted for a default.
        for (const ItemCategory category : entry->description->GetOccupyingCategories()) {
            if (!item->IsOccupyingAnyCategory({category})) {
                freed.push_back(category);
            }
        }
        std::erase(entry->outfits, wornIn);
        // An entry worn in two outfits loses one and stays. When the last one goes, the entry is
        // dropped and the item may return to the owner.
        if (entry->outfits.empty()) {
            std::erase(equippedAvatarItems, entry);
            OnEquippedAvatarItemRemoved(*entry);
        }
    }

    // Has to run before AddAvatarItem, after which the item would always count as equipped. If it
    // is worn in another outfit, no second copy is taken from the inventory.
    if (!IsAvatarItemEquipped(item) && Owner()) {
        Owner()->RemoveItem(item->id, 1);
    }
    AddAvatarItem(item, wornIn);
    EquipDefaults(freed, wornIn);
    // Fired last, so listeners find the final clothes. The defaults just added are not reported in
    // the event.
    ItemEquippedEvent.Fire(item, replaced, wornIn);
    return true;
}

// Defaults bypass the inventory and fire no event. A category for which the database has none
// stays empty.
void GameActorItem::EquipDefaults(const std::vector<ItemCategory>& categories, OutfitType wornIn) {
    const BodyPartItemDatabase& database = BodyPartItemDatabase::Instance();
    for (const ItemCategory category : categories) {
        if (AvatarItemDescription* item = database.FindDefaulAvatarItemDescription(wornIn, category, gender)) {
            AddAvatarItem(item, wornIn);
        }
    }
}

void GameActorItem::OnEquippedAvatarItemRemoved(const EquippedAvatarItem& entry) {
    if (Owner() && !entry.description->removeEntry && !IsFreeToWear(*entry.description)) {
        Owner()->AddItems(entry.description, 1);
    }
}

void GameActorItem::RemoveAllEquippedAvatarItems() {
    // The list is emptied before the loop, so the character already wears nothing when the owner
    // gets items back.
    for (const EquippedAvatarItem* entry : std::exchange(equippedAvatarItems, {})) {
        OnEquippedAvatarItemRemoved(*entry);
    }
}

void GameActorItem::EquipRandomFreeAvatarItems() {
    RemoveAllEquippedAvatarItems();

    AvatarItems candidates = BodyPartItemDatabase::Instance().BodyPartItemDescriptions();
    std::erase_if(candidates, [this](AvatarItemDescription* item) {
        return !IsFreeToWear(*item) || !item->IsAvailableForGender(gender) || !item->AreRequirementsSatisfied();
    });
    // Drawn once, ahead of the loop, so that the hair style and the other shared categories match
    // across the outfits.
    const AvatarItems sharedPicks = PickSharedItems(candidates);
    for (const OutfitType each : EnumValues<OutfitType>()) {
        AvatarItems picks = PickOutfitItems(candidates, each);
        if (each != OutfitType::Shared) {
            picks.insert(picks.end(), sharedPicks.begin(), sharedPicks.end());
        }
        for (AvatarItemDescription* item : picks) {
            AddAvatarItem(item, each);
        }
    }
}

}  // namespace Item
