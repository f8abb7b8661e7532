/*
 * Combines the catalogue filters, the item's own conditions and the state of the local player into
 * one answer.
 */
#include "game/world/catalogue/ShopItemUtils.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/world/catalogue/ShopItemDescription.h"

bool Utils::ShopItemUtils::IsNewAndAffordable(ItemCategory category, ItemSubcategory subcategory,
                                              const ShopItemDescription& shopItem) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // The player is tested first because the last two conditions dereference it, and && stops at
    // the first that fails.
    return player && ItemSubcategoryExtensions::CompareEqual(subcategory, shopItem.subcategory) &&
           ItemCategoryExtensions::CompareEqual(category, shopItem.category) && shopItem.AreRequirementsSatisfied() &&
           shopItem.IsAvailableNow(NowUtc()) && player->IsBadgedItemUnviewed(shopItem.id) &&
           player->CanAffordItem(&shopItem);
}
