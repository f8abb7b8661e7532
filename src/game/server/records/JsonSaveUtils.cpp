/*
 * Converts times to and from epoch milliseconds, and items to and from their records. The two
 * pairs of time functions are not interchangeable, so a value must be read by the partner of the
 * function that wrote it.
 */
#include "game/server/records/JsonSaveUtils.h"

#include "engine/base/DataError.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/BaseItem.h"
#include "game/server/records/ItemNodes.h"

namespace Utils::JsonSaveUtils {

std::int64_t WriteDateTime(DateTime time) {
    return time.ToUtc().EpochMilliseconds();
}

DateTime ReadDateTime(std::int64_t milliseconds) {
    return DateTime::FromEpochMilliseconds(milliseconds);
}

// For 12:00 on 1 January 1970 in a zone at UTC+2 this gives 43200000, where WriteDateTime gives
// 36000000.
std::int64_t WriteDateTimeAsLocalTime(DateTime time) {
    return time.ToLocal().EpochMilliseconds();
}

DateTime ReadDateTimeAsLocalTime(std::int64_t milliseconds) {
    // Only the kind is set. Converting with ToLocal would apply the zone's offset to a reading
    // that already includes it.
    return ReadDateTime(milliseconds).WithKind(DateTimeKind::Local);
}

Ptr<ItemNode> WriteItem(Item::BaseItem& item) {
    return As<ItemNode>(item.WriteSaveData());
}

Ptr<Item::BaseItem> ReadItem(const ItemNode& node) {
    auto* description = DescriptionDatabase::FindDescription<ItemDescription>(node.id);
    if (!description) {
        throw DataError("The item description with id '" + std::to_string(node.id) + "' wasn't found.");
    }
    // The description has to come first, since it creates the item that the saved data is then
    // read into.
    Ptr<Item::BaseItem> item = description->CreateItem();
    item->ReadSaveData(node);
    return item;
}

}  // namespace Utils::JsonSaveUtils
