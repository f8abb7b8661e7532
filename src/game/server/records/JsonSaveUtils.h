#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"

#include <cstdint>

class ItemNode;
namespace Item {
class BaseItem;
}

/// The forms that times and items take inside records.
namespace Utils::JsonSaveUtils {

/// Milliseconds since the Unix epoch. A time of no kind counts as local.
std::int64_t WriteDateTime(DateTime time);
DateTime ReadDateTime(std::int64_t milliseconds);

/// The local wall-clock reading, counted as if it were UTC.
std::int64_t WriteDateTimeAsLocalTime(DateTime time);
DateTime ReadDateTimeAsLocalTime(std::int64_t milliseconds);

/// Null when what the item writes is not an item record.
Ptr<ItemNode> WriteItem(Item::BaseItem& item);
/// Throws a DataError when the record's id names no item description.
Ptr<Item::BaseItem> ReadItem(const ItemNode& node);

}  // namespace Utils::JsonSaveUtils
