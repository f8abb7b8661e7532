/*
 * Listens for avatar purchases while registered and adds the item's coin price to the
 * achievement's progress when its category counts.
 */
#include "game/avatars/shop/BuyAvatarItemSpendCoinAchievement.h"

#include "game/avatars/AvatarItem.h"
#include "game/avatars/AvatarItemDescription.h"

namespace Achievements {

void BuyAvatarItemSpendCoinAchievement::RegisterListeners() {
    Listen<BuyAvatarItemSpendCoinAchievement>(&GameEventManager::AvatarItemPurchasedEvent,
                                              &BuyAvatarItemSpendCoinAchievement::OnAvatarItemPurchased);
}

void BuyAvatarItemSpendCoinAchievement::RemoveListeners() {
    StopListening(&GameEventManager::AvatarItemPurchasedEvent);
}

void BuyAvatarItemSpendCoinAchievement::OnAvatarItemPurchased(Item::AvatarItem* item) {
    const AvatarItemDescription* bought = item ? item->GetAvatarItemDescription() : nullptr;
    // The cast relies on the description type in the header being built on
    // CategoryAchievementDescription. A null item or one without a description is passed over.
    if (bought && static_cast<const CategoryAchievementDescription&>(*description).Counts(bought->category)) {
        Count(bought->GetCoinCost());
    }
}

}  // namespace Achievements
