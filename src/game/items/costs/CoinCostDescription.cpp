/*
 * Charges and refunds a price in coins through a single call on the player, with a negative amount
 * for a payment and a positive one for a refund. A payment is also recorded on the caller's event,
 * if that is of the fitting type, and announced to the game events when their manager exists.
 */
#include "game/items/costs/CoinCostDescription.h"

#include "game/analytics/DeltaDnaAnalyticsEvent.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/Counts.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/menus/IapMenu.h"
#include "game/monetization/menus/NotEnoughResourcesMenu.h"
#include "game/quests/GameEventManager.h"

int CoinCostDescription::GetAmountOwned(LocalPlayer& player) const {
    return player.Coins();
}

void CoinCostDescription::DeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const {
    const int coins = Total(count);
    // Negated through the saturating product because the lowest int has no positive counterpart
    // and a plain minus would overflow on it. A total of 250 is added as -250.
    player.AddCoins(SaturatingProduct(coins, -1));
    if (auto* event = As<DeltaDnaAnalyticsEvent>(eventSource)) {
        event->AddSpentCoins(coins);
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyCoinSpent(coins);
    }
}

void CoinCostDescription::RefundPlayer(LocalPlayer& player, int count) const {
    player.AddCoins(Total(count));
}

Ptr<CostDescription> CoinCostDescription::CreateMultipliedCost(int multiplier) const {
    // The product becomes the new cost's amount for a count of one: 20 coins times 3 gives a cost
    // of 60.
    return Make<CoinCostDescription>(Total(multiplier));
}

std::string CoinCostDescription::GetDescription(LocalPlayer& /*player*/) const {
    return AmountText("GoldAmount");
}

SceneObject* CoinCostDescription::CreateIcon(SceneObject* parent) const {
    return Utils::SceneObjectUtils::InstantiateSceneObject("UI/icons/CoinIcon", parent);
}

void CoinCostDescription::GotoPurchaseSkipLink(MenuBase* prevMenu) const {
    Menus::iapMenu->ShowAfter(prevMenu, ResourceType::Gold);
}

void CoinCostDescription::GotoNotEnoughMenu(MenuBase* prevMenu) const {
    if (NotEnoughResourcesMenu* menu = Menus::notEnoughCoinMenu) {
        menu->Show(prevMenu, ResourceType::Gold, amount);
    }
}
