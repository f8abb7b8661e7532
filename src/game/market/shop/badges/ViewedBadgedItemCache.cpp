/*
 * Holds item ids without duplicates until ApplyViewedItemIds hands the whole batch to the local
 * player.
 */
#include "game/market/shop/badges/ViewedBadgedItemCache.h"

#include <algorithm>
#include <utility>

#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"

void ViewedBadgedItemCache::AddViewedItemId(int itemId) {
    if (!Holds(itemId)) {
        viewedItemIds.push_back(itemId);
    }
}

bool ViewedBadgedItemCache::CanAddViewedItemId(int itemId) const {
    return !Holds(itemId) && MainController::GetLocalPlayer()->IsBadgedItemUnviewed(itemId);
}

void ViewedBadgedItemCache::ApplyViewedItemIds() {
    if (!viewedItemIds.empty()) {
        // The exchange leaves the list empty before the player's method runs, so a second call
        // without new ids does nothing.
        MainController::GetLocalPlayer()->SetBadgedItemsViewed(std::exchange(viewedItemIds, {}));
    }
}

bool ViewedBadgedItemCache::Holds(int itemId) const {
    return std::ranges::find(viewedItemIds, itemId) != viewedItemIds.end();
}
