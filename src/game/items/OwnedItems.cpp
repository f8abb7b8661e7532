/*
 * The set decides whether a change happens and the index follows, so an owned item stands exactly
 * once under its id. That id must not change while the item is owned, or Remove would search the
 * wrong list.
 */
#include "game/items/OwnedItems.h"

bool OwnedItems::Add(Item::BaseItem& item) {
    if (!items.Add(&item)) {
        return false;
    }
    byDescriptionId[item.description->id].push_back(&item);
    return true;
}

bool OwnedItems::Remove(Item::BaseItem& item) {
    if (!items.Remove(&item)) {
        return false;
    }
    std::erase(byDescriptionId[item.description->id], &item);
    return true;
}

const std::vector<Item::BaseItem*>& OwnedItems::WithId(int descriptionId) const {
    static const std::vector<Item::BaseItem*> kNone;
    const auto found = byDescriptionId.find(descriptionId);
    return found == byDescriptionId.end() ? kNone : found->second;
}
