/*
 * Collects the avatar items from the description database once, at construction, and answers
 * lookups by walking that list from front to back. There is no index, so a lookup costs one pass
 * over the items. Results keep the order of the list, both in the filtered copy and inside each
 * group.
 */
#include "game/avatars/BodyPartItemDatabase.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"

BodyPartItemDatabase::BodyPartItemDatabase()
    : bodyPartItemDescriptions(DescriptionDatabase::FindDescriptions<AvatarItemDescription>()) {}

AvatarItemDescription* BodyPartItemDatabase::FindDefaulAvatarItemDescription(OutfitType outfit, ItemCategory category,
                                                                             Gender gender) const {
    // The first match wins, so when two default items fit, the earlier one in the list is
    // returned.
    for (AvatarItemDescription* item : bodyPartItemDescriptions) {
        if (item->defaultEntry && item->category == category && item->IsAvailableForGender(gender) &&
            item->IsAvailableForOutfit(outfit)) {
            return item;
        }
    }
    return nullptr;
}

OrderedMap<ItemCategory, BodyPartItemDatabase::Items> BodyPartItemDatabase::GroupIntoCategories(const Items& items) {
    // Categories without items get no key, so callers must not expect one for every category.
    OrderedMap<ItemCategory, Items> groups;
    for (AvatarItemDescription* item : items) {
        groups[item->category].emplace_back(item);
    }
    return groups;
}

BodyPartItemDatabase::Items BodyPartItemDatabase::FindAvatarItemDescriptionsInCategory(ItemCategory category) const {
    // Copies the full list first, so erasing leaves the database itself untouched.
    Items found = bodyPartItemDescriptions;
    std::erase_if(found, [&](const AvatarItemDescription* item) { return item->category != category; });
    return found;
}
