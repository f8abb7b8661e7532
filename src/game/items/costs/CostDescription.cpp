/*
 * Reduces the shorter overloads to a count of one and builds the checked payment and the skip
 * purchase on the virtual methods, so a derived cost mainly supplies the check, the deduction and
 * the refund.
 */
#include "game/items/costs/CostDescription.h"

void CostDescription::DeductFromPlayer(LocalPlayer& player, AnalyticsEvent* eventSource) const {
    DeductFromPlayer(player, 1, eventSource);
}

bool CostDescription::TryDeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const {
    if (!CanAfford(player, count)) {
        return false;
    }
    DeductFromPlayer(player, count, eventSource);
    return true;
}

bool CostDescription::TryDeductFromPlayer(LocalPlayer& player, AnalyticsEvent* eventSource) const {
    return TryDeductFromPlayer(player, 1, eventSource);
}

bool CostDescription::CanAffordToSkip(LocalPlayer& player) const {
    const Ptr<CostDescription> price = GetSkipCost(player);
    return price && price->CanAfford(player);
}

// No price and a price the player cannot pay both end in false with nothing taken. OnSkipPurchased
// runs only after the payment went through.
bool CostDescription::TryPurchaseSkip(LocalPlayer& player, AnalyticsEvent* eventSource) const {
    const Ptr<CostDescription> price = GetSkipCost(player);
    if (!price || !price->TryDeductFromPlayer(player, eventSource)) {
        return false;
    }
    OnSkipPurchased(player);
    return true;
}
