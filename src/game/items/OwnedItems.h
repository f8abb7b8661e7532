#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/OrderedSet.h"
#include "game/items/BaseItem.h"

/// A player's items in the order he gained them, with an index by description id.
class OwnedItems {
public:
    /// Both say whether anything changed.
    bool Add(Item::BaseItem& item);
    bool Remove(Item::BaseItem& item);

    bool Contains(Item::BaseItem* item) const { return items.Contains(item); }
    /// Good until the next change.
    const std::vector<Item::BaseItem*>& WithId(int descriptionId) const;

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    OrderedSet<Ptr<Item::BaseItem>> items;
    std::unordered_map<int, std::vector<Item::BaseItem*>> byDescriptionId;
};
