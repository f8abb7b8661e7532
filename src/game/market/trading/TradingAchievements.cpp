/*
 * Feeds the coins of market trades into achievements: each class subscribes to market events, and
 * its handlers pass the sale's price to Count. The events named in RemoveListeners must match
 * those in RegisterListeners, or a handler would stay subscribed.
 */
#include "game/market/trading/TradingAchievements.h"

#include "game/market/trading/MarketNpcItem.h"
#include "game/server/records/MarketNodes.h"

namespace Achievements {

void EarnTradeCoinAchievement::RegisterListeners() {
    Listen<EarnTradeCoinAchievement>(&GameEventManager::MarketSaleCollectedEvent,
                                     &EarnTradeCoinAchievement::OnSaleCollected);
}

void EarnTradeCoinAchievement::RemoveListeners() {
    StopListening(&GameEventManager::MarketSaleCollectedEvent);
}

void EarnTradeCoinAchievement::OnSaleCollected(SaleNode* sale) {
    if (sale) {
        // The price covers the whole sale, so it is not multiplied by the count: 10 items sold for
        // 50 add 50.
        Count(sale->price);
    }
}

void SpendTradeCoinAchievement::RegisterListeners() {
    Listen<SpendTradeCoinAchievement>(&GameEventManager::MarketSaleBuyEvent, &SpendTradeCoinAchievement::OnSaleBought);
    // Purchases from the default friend come as another event with another sale type, so they need
    // a second handler to be counted.
    Listen<SpendTradeCoinAchievement>(&GameEventManager::MarketSaleBuyFromDefaultFriendEvent,
                                      &SpendTradeCoinAchievement::OnSaleBoughtFromDefaultFriend);
}

void SpendTradeCoinAchievement::RemoveListeners() {
    StopListening(&GameEventManager::MarketSaleBuyEvent);
    StopListening(&GameEventManager::MarketSaleBuyFromDefaultFriendEvent);
}

void SpendTradeCoinAchievement::OnSaleBought(SaleNode* sale) {
    if (sale) {
        Count(sale->price);
    }
}

void SpendTradeCoinAchievement::OnSaleBoughtFromDefaultFriend(MarketNpcSaleDescription* sale) {
    if (sale) {
        Count(sale->price);
    }
}

}  // namespace Achievements
