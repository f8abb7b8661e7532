/*
 * Keeps things in two maps by description id: a count for plain kinds, and a list of whole items
 * for stateful ones. Adding chooses the map by the description's IsStateful, while lookups by id
 * and removal try the counts first. A list goes away with its last item, so a list that is found
 * has at least one. The contents are saved through the item record; the binary form holds only a
 * header.
 */
#include "game/items/kinds/StashItem.h"

#include "game/foundation/utils/MathUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/PlayerItemNodes.h"
#include "game/server/records/WorldNodes.h"
#include "game/server/saves/SerializerUtils.h"

using Utils::MathUtils::SafeAddIntValue;

Ptr<Item::BaseItem> StashItemDescription::CreateItem() {
    return Make<Item::StashItem>(this);
}

namespace Item {

int StashItem::GetItemCount(int descriptionId) const {
    // An id with a plain count is answered from it alone, without a look at the stateful items.
    if (const int* count = containedItemCounts.Find(descriptionId)) {
        return *count;
    }
    const auto* kept = statefulItems.Find(descriptionId);
    return kept ? static_cast<int>(kept->size()) : 0;
}

// Adds the matching items of both maps: 5 counted copies and 2 whole items make 7. Copies whose id
// has no description cannot be tested and are left out, although the lookup by id does count them.
int StashItem::GetItemCount(const std::function<bool(ItemDescription&)>& test) const {
    int total = GetStatefulItemCount([&](BaseItem& item) { return test(*item.description); });
    for (const auto& [descriptionId, count] : containedItemCounts) {
        auto* counted = DescriptionDatabase::FindDescription<ItemDescription>(descriptionId);
        if (counted && test(*counted)) {
            total = SafeAddIntValue(total, count);
        }
    }
    return total;
}

int StashItem::GetStatefulItemCount(const std::function<bool(BaseItem&)>& test) const {
    return static_cast<int>(PeekStatefulItems(test).size());
}

void StashItem::AddItem(int descriptionId, int count) {
    if (count <= 0) {
        return;
    }
    auto* kind = DescriptionDatabase::FindDescription<ItemDescription>(descriptionId);
    // An id without a description is kept as a plain count, since no item can be created for it.
    if (!kind || !kind->IsStateful()) {
        AddCopies(descriptionId, count);
        return;
    }
    // Each copy needs an item of its own, because each has its own state.
    for (int i = 0; i < count; ++i) {
        AddStatefulItem(*kind->CreateItem());
    }
}

void StashItem::AddItem(BaseItem& item) {
    if (item.description->IsStateful()) {
        AddStatefulItem(item);
    } else {
        AddCopies(item.description->id, 1);
    }
}

void StashItem::AddStatefulItem(BaseItem& item) {
    statefulItems[item.description->id].emplace_back(&item);
}

void StashItem::AddCopies(int descriptionId, int count) {
    int& copies = containedItemCounts[descriptionId];
    copies = SafeAddIntValue(copies, count);
}

bool StashItem::RemoveItem(BaseItem& item) {
    const int descriptionId = item.description->id;
    if (int* copies = containedItemCounts.Find(descriptionId)) {
        // Loading does not check the counts in the record, so one of zero or less can turn up
        // here. Nothing is taken out then.
        if (*copies <= 0) {
            return false;
        }
        if (--*copies == 0) {
            containedItemCounts.Remove(descriptionId);
        }
        return true;
    }
    auto* kept = statefulItems.Find(descriptionId);
    if (!kept || std::erase(*kept, &item) == 0) {
        return false;
    }
    // PeekStatefulItem takes the front of any list it finds, so an empty one must not stay in the
    // map.
    if (kept->empty()) {
        statefulItems.Remove(descriptionId);
    }
    item.ResetUid();
    return true;
}

BaseItem* StashItem::PeekStatefulItem(int descriptionId) const {
    const auto* kept = statefulItems.Find(descriptionId);
    if (!kept) {
        return nullptr;
    }
    // Adding an item does not set its owner, so this is done when the item is looked at.
    kept->front()->SetOwner(Owner());
    return kept->front();
}

std::vector<BaseItem*> StashItem::PeekStatefulItems(const std::function<bool(BaseItem&)>& test) const {
    std::vector<BaseItem*> found;
    for (const auto& [descriptionId, kept] : statefulItems) {
        for (BaseItem* item : kept) {
            // Comes before the test, which may ask the item about its owner. Items that fail the
            // test get the owner too.
            item->SetOwner(Owner());
            if (!test || test(*item)) {
                found.push_back(item);
            }
        }
    }
    return found;
}

void StashItem::WriteSaveDataImpl(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
}

void StashItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
}

Ptr<ItemNode> StashItem::WriteSaveDataImpl() {
    const auto node = Make<StashItemNode>();
    node->items = {};
    for (const auto& [descriptionId, count] : containedItemCounts) {
        const auto copies = Make<StashContainedItemNode>();
        copies->id = descriptionId;
        copies->count = count;
        node->items.push_back(copies);
    }
    node->statefulItems = {};
    for (const auto& [descriptionId, kept] : statefulItems) {
        for (BaseItem* item : kept) {
            // The record's list takes building nodes only, so a stateful item that writes another
            // kind of node is not saved.
            if (const Ptr<BuildingItemNode> saved = As<BuildingItemNode>(item->WriteSaveData())) {
                node->statefulItems.push_back(saved);
            }
        }
    }
    return node;
}

void StashItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<StashItemNode>(record);
    // Both maps are emptied first, so that loading replaces the contents instead of adding to
    // them.
    containedItemCounts.Clear();
    for (const Ptr<StashContainedItemNode>& copies : node.items) {
        // Records that share an id add up: counts of 2 and 3 become 5.
        AddCopies(copies->id, copies->count);
    }
    statefulItems.Clear();
    for (const Ptr<BuildingItemNode>& saved : node.statefulItems) {
        AddStatefulItem(*Utils::JsonSaveUtils::ReadItem(*saved));
    }
}

}  // namespace Item
