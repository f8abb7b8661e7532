/*
 * Passes each call on to the cost that GetActualCost picks for the player at that moment. Nothing
 * is remembered between calls, so checking, paying and refunding each choose again. Where no cost
 * is picked, checks and attempts fail, deductions and refunds do nothing, and the texts come from
 * the base class.
 */
#include "game/items/costs/WrapperCostDescription.h"

#include "game/foundation/shell/MainController.h"

bool WrapperCostDescription::CanAfford(LocalPlayer& player, int count) const {
    const CostDescription* actual = GetActualCost(player);
    return actual && actual->CanAfford(player, count);
}

void WrapperCostDescription::DeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const {
    if (const CostDescription* actual = GetActualCost(player)) {
        actual->DeductFromPlayer(player, count, eventSource);
    }
}

bool WrapperCostDescription::TryDeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const {
    const CostDescription* actual = GetActualCost(player);
    // The choice is made once and the picked cost does both the check and the payment, so the two
    // cannot fall on different costs.
    return actual && actual->TryDeductFromPlayer(player, count, eventSource);
}

void WrapperCostDescription::RefundPlayer(LocalPlayer& player, int count) const {
    if (const CostDescription* actual = GetActualCost(player)) {
        actual->RefundPlayer(player, count);
    }
}

std::string WrapperCostDescription::GetDescription(LocalPlayer& player) const {
    const CostDescription* actual = GetActualCost(player);
    return actual ? actual->GetDescription(player) : CostDescription::GetDescription(player);
}

std::string WrapperCostDescription::GetProgressText(LocalPlayer& player) const {
    const CostDescription* actual = GetActualCost(player);
    return actual ? actual->GetProgressText(player) : CostDescription::GetProgressText(player);
}

void WrapperCostDescription::GotoNotEnoughMenu(MenuBase* prevMenu) const {
    // Choosing needs a player and this call is given none, so the local player is used. Without
    // one no menu opens.
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (const CostDescription* actual = player ? GetActualCost(*player) : nullptr) {
        actual->GotoNotEnoughMenu(prevMenu);
    }
}
