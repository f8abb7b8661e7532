/*
 * Remembers which predefined orders have been used, as a list of ids that belongs to one order
 * description at a time. Adding an id for another description drops the old list, and lookups for
 * any description but the current one fail. Both save formats store the description's id together
 * with the list. The starting description fills a new item through the same adding method, so the
 * same rules hold there.
 */
#include "game/orders/restaurant/UsedPredefinedOrdersItem.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/server/records/OrderNodes.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"

Ptr<Item::BaseItem> UsedPredefinedOrdersItemDescription::CreateItem() {
    return Make<UsedPredefinedOrdersItem>(this);
}

// Both ids have to match: with orderId 5 and the list {1, 2}, asking for 2 under 5 is true, and
// asking for 2 under 6 is false.
bool UsedPredefinedOrdersItem::ContainsPredefinedOrder(int predefinedOrderId, int orderDescriptionId) const {
    return orderDescriptionId == orderId && std::ranges::count(predefinedOrderIds, predefinedOrderId) > 0;
}

void UsedPredefinedOrdersItem::AddPredefinedOrder(int predefinedOrderId, int orderDescriptionId) {
    // With orderId 5 and {1, 2}, adding 3 for description 6 leaves orderId 6 and {3}.
    if (orderDescriptionId != orderId) {
        orderId = orderDescriptionId;
        predefinedOrderIds.clear();
    }
    // Keeps the list free of duplicates, so adding an id twice changes nothing.
    if (!ContainsPredefinedOrder(predefinedOrderId, orderId)) {
        predefinedOrderIds.push_back(predefinedOrderId);
    }
}

void UsedPredefinedOrdersItem::WriteSaveDataImpl(BinaryWriter& writer) {
    // The binary format has no field names here: header, orderId and list must be read back in
    // this same order.
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteInt32(orderId);
    Utils::BinarySaveUtils::WriteIntList(predefinedOrderIds, writer);
}

void UsedPredefinedOrdersItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    orderId = reader.ReadInt32();
    predefinedOrderIds = Utils::BinarySaveUtils::ReadIntList(reader);
}

Ptr<ItemNode> UsedPredefinedOrdersItem::WriteSaveDataImpl() {
    const auto node = Make<UsedPredefinedOrdersItemNode>();
    node->orderId = orderId;
    node->usedIds = predefinedOrderIds;
    return node;
}

void UsedPredefinedOrdersItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<UsedPredefinedOrdersItemNode>(record);
    orderId = node.orderId;
    predefinedOrderIds.assign(node.usedIds.begin(), node.usedIds.end());
}

void InitialUsedPredefinedOrdersDescription::DeclareFields(XmlFields& fields) {
    ItemReferenceDescription::DeclareFields(fields);
    fields.Attribute("orderId", orderId);
    fields.ListAttribute("predefinedOrderIds", predefinedOrderIds);
}

Ptr<Item::BaseItem> InitialUsedPredefinedOrdersDescription::CreateItem() const {
    const Ptr<UsedPredefinedOrdersItem> item = As<UsedPredefinedOrdersItem>(ItemReferenceDescription::CreateItem());
    if (!item) {
        return nullptr;
    }
    // With an empty list nothing is added, and the item's own orderId is left as it was created.
    for (const int predefinedOrderId : predefinedOrderIds) {
        item->AddPredefinedOrder(predefinedOrderId, orderId);
    }
    return item;
}
