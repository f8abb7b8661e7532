#pragma once

#include "game/items/ItemCategory.h"

class ShopItemDescription;

namespace Utils::ShopItemUtils {

/// Whether the item passes both filters, and the local player could buy it now but has not looked at it yet.
bool IsNewAndAffordable(ItemCategory category, ItemSubcategory subcategory, const ShopItemDescription& shopItem);

}  // namespace Utils::ShopItemUtils
