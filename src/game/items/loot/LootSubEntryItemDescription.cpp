/*
 * Makes item and pet rewards from a loot table's entries, and recognises rewards that match an
 * entry. The item is resolved through the loader, and each factory gives null when it is unknown.
 * Matching compares description ids rather than pointers, so it does not need the entry's own item
 * to resolve.
 */
#include "game/items/loot/LootSubEntryItemDescription.h"

#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/LootPetReward.h"

void LootSubEntryItemDescription::DeclareFields(XmlFields& fields) {
    LootSubEntryDescription::DeclareFields(fields);
    fields.Attribute("itemId", descriptionLoader);
    fields.Attribute("count", count, COUNT_DEFAULT);
    fields.Attribute("iconText", iconText);
}

std::string LootSubEntryItemDescription::GetLootDiffToolDisplay() const {
    const ItemDescription* item = GetItemDescription();
    // An unknown item is shown by its id, so the diff still tells which one was meant.
    const std::string name = item ? item->Name() : std::to_string(descriptionLoader.DescriptionId());
    return name + ": " + std::to_string(count) + " / " + LootSubEntryDescription::GetLootDiffToolDisplay();
}

ItemDescription* LootSubEntryItemDescription::GetItemDescription() const {
    return descriptionLoader;
}

Ptr<LootReward> LootSubEntryItemDescription::CreateLootReward() const {
    ItemDescription* item = GetItemDescription();
    return item ? Make<LootItemReward>(item, count, iconText) : nullptr;
}

bool LootSubEntryItemDescription::IsIdenticalToReward(const LootReward* reward) const {
    // The type check comes first because it also rejects a null reward, which GetCount could not
    // be called on. An entry for 3 of an item matches a reward of 3 of it, but not one of 2.
    return LootSubEntryItemDescription::RewardTypeEquals(reward) && reward->GetCount() == count;
}

bool LootSubEntryItemDescription::RewardTypeEquals(const LootReward* reward) const {
    const auto* items = As<LootItemReward>(reward);
    // Only the item is compared, so any count of it is of the same kind.
    return items && items->itemDescription && items->itemDescription->id == descriptionLoader.DescriptionId();
}

void LootSubEntryPetItemDescription::DeclareFields(XmlFields& fields) {
    LootSubEntryItemDescription::DeclareFields(fields);
    fields.Attribute("equippedItemId", equippedItemId);
}

// The count and icon text are not passed on. The part is optional: when its id is unknown, the pet
// is still given, with no part on.
Ptr<LootReward> LootSubEntryPetItemDescription::CreateLootReward() const {
    ItemDescription* item = GetItemDescription();
    if (!item) {
        return nullptr;
    }
    std::vector<Ptr<PetPartItemDescription>> parts;
    if (auto* part = DescriptionDatabase::FindDescription<PetPartItemDescription>(equippedItemId)) {
        parts.emplace_back(part);
    }
    return Make<LootPetReward>(item, std::move(parts));
}

bool LootSubEntryPetItemDescription::IsIdenticalToReward(const LootReward* reward) const {
    const auto* pet = As<LootPetReward>(reward);
    // The size is tested before front(), which must not be called on an empty list. Exactly one
    // part with the right id is required, so a pet without parts, or with two, does not match. The
    // count plays no role.
    return pet && LootSubEntryItemDescription::RewardTypeEquals(reward) && pet->petPartItemDescriptions.size() == 1 &&
           pet->petPartItemDescriptions.front()->id == equippedItemId;
}
