/*
 * Charges and refunds a cash price, and reports how each payment was split between promotional and
 * paid cash. The player's balance makes the split during the deduction, and the same two figures
 * then go to analytics and to the game events.
 */
#include "game/items/costs/CashCostDescription.h"

#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/menus/NotEnoughResourcesMenu.h"
#include "game/quests/GameEventManager.h"

namespace {

// A part that is zero is left out, so a payment made wholly from promotional cash adds no
// purchased gems to the event.
void RecordSpend(GemSpendAnalyticsEvent& event, int promoCashSpent, int paidCashSpent) {
    if (promoCashSpent > 0) {
        event.AddSpentEarnedGems(promoCashSpent);
    }
    if (paidCashSpent > 0) {
        event.AddSpentPurchasedGems(paidCashSpent);
    }
}

}  // namespace

int CashCostDescription::GetAmountOwned(LocalPlayer& player) const {
    return player.Cash();
}

void CashCostDescription::DeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const {
    // Read before the deduction, which may itself change the answer. It is needed below to tell
    // the first use of paid cash from later ones.
    const bool hadSpentPaidCash = player.SpentPaidCash();
    int promoCashSpent = 0;
    int paidCashSpent = 0;
    player.TryDeductCash(Total(count), promoCashSpent, paidCashSpent);

    if (auto* given = As<GemSpendAnalyticsEvent>(eventSource)) {
        RecordSpend(*given, promoCashSpent, paidCashSpent);
    } else {
        // Reached for an event of another type as well as for none. This one is sent here because
        // no caller holds it, whereas a given event is left for its owner to send.
        GemSpendAnalyticsEvent own(&player, GemSpendGameAction::Other, GemSpendType::Other, GemSpendGameFeature::Other);
        RecordSpend(own, promoCashSpent, paidCashSpent);
        own.Send();
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        // The last argument is true when this payment used paid cash and the player had not spent
        // any before it.
        events->NotifyCashSpent(promoCashSpent, paidCashSpent, paidCashSpent > 0 && !hadSpentPaidCash);
    }
}

void CashCostDescription::RefundPlayer(LocalPlayer& player, int count) const {
    player.AddPromoCash(Total(count));
}

Ptr<CostDescription> CashCostDescription::CreateMultipliedCost(int multiplier) const {
    return Make<CashCostDescription>(Total(multiplier));
}

std::string CashCostDescription::GetDescription(LocalPlayer& /*player*/) const {
    return AmountText("DiamondAmount");
}

SceneObject* CashCostDescription::CreateIcon(SceneObject* parent) const {
    return Utils::SceneObjectUtils::InstantiateSceneObject("UI/icons/CashIcon", parent);
}

void CashCostDescription::GotoNotEnoughMenu(MenuBase* prevMenu) const {
    if (NotEnoughResourcesMenu* menu = Menus::notEnoughCashMenu) {
        // Passes the full price for one, not the part that is lacking.
        menu->Show(prevMenu, ResourceType::Gems, amount);
    }
}
