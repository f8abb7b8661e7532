#pragma once

#include <functional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/items/BaseItem.h"

/// <stash>
class StashItemDescription : public ItemDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
};

namespace Item {

/// What the player owns but has not placed. Most things are only counted; a stateful one is kept whole.
class StashItem : public BaseItem {
public:
    using BaseItem::BaseItem;
    using BaseItem::GetItemCount;

    int GetItemCount(int descriptionId) const;
    int GetItemCount(const std::function<bool(ItemDescription&)>& test) const;
    int GetStatefulItemCount(const std::function<bool(BaseItem&)>& test) const;
    bool HasItem(int descriptionId) const { return GetItemCount(descriptionId) > 0; }

    /// Stashes new copies.
    void AddItem(int descriptionId, int count);
    void AddItem(BaseItem& item);
    void AddStatefulItem(BaseItem& item);
    /// Takes one copy out. A stateful item must be the very one that is here, and leaves without its uid.
    bool RemoveItem(BaseItem& item);

    /// The items stay here, but get the stash's owner so that they can answer questions about him. An empty test
    /// matches all.
    BaseItem* PeekStatefulItem(int descriptionId) const;
    std::vector<BaseItem*> PeekStatefulItems(const std::function<bool(BaseItem&)>& test = {}) const;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    void AddCopies(int descriptionId, int count);

    OrderedMap<int, int> containedItemCounts;
    OrderedMap<int, std::vector<Ptr<BaseItem>>> statefulItems;
};

}  // namespace Item
