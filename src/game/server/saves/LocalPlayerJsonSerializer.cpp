/*
 * Moves the player's state between the public fields and a record. Write builds a fresh record,
 * and Read replaces the fields with what the record holds.
 */
#include "game/server/saves/LocalPlayerJsonSerializer.h"

#include "engine/base/DataError.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/MessageNodes.h"

Ptr<Utils::JsonNode> LocalJsonPlayerSerializer1::Write() {
    auto record = Make<LocalPlayerNode>();
    record->items = {};
    record->items.reserve(items.size());
    for (const Ptr<Item::BaseItem>& item : items) {
        record->items.push_back(Utils::JsonSaveUtils::WriteItem(*item));
    }
    record->messages = messages;
    record->userId = userId;
    CopyAccountFields(*this, *record);
    return record;
}

void LocalJsonPlayerSerializer1::Read(const Utils::JsonNode& node) {
    const auto& record = RecordAs<LocalPlayerNode>(node);
    // Checked before anything is cleared, so a record refused here leaves the fields as they were.
    if (record.items.IsNull() || record.messages.IsNull()) {
        throw DataError("The player's record lacks its items or its messages");
    }
    items.clear();
    items.reserve(record.items.size());
    for (const Ptr<ItemNode>& item : record.items) {
        // If an item throws, `items` holds those before it, while the messages and the account are
        // still the old ones.
        items.push_back(Utils::JsonSaveUtils::ReadItem(*item));
    }
    messages = WithoutUnknownMessages(record.messages);
    userId = record.userId;
    CopyAccountFields(record, *this);
}
