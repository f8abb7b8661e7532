/*
 * Fills in the coin side of an amount-based cost. The using line for DeductFromPlayer keeps the
 * overload without a count callable, which the override would otherwise hide by sharing its name.
 */
#pragma once

#include "game/items/costs/AmountCostDescription.h"

/// <coin>: a price in coins.
class CoinCostDescription : public AmountCostDescription {
public:
    using AmountCostDescription::AmountCostDescription;
    using CostDescription::DeductFromPlayer;

    int GetAmountOwned(LocalPlayer& player) const override;
    void DeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const override;
    void RefundPlayer(LocalPlayer& player, int count = 1) const override;
    Ptr<CostDescription> CreateMultipliedCost(int multiplier) const override;

    std::string GetDescription(LocalPlayer& player) const override;
    SceneObject* CreateIcon(SceneObject* parent) const override;
    // Goes together with GotoPurchaseSkipLink, which opens the store for gold.
    bool HasPurchaseSkipLink() const override { return true; }
    void GotoPurchaseSkipLink(MenuBase* prevMenu) const override;
    void GotoNotEnoughMenu(MenuBase* prevMenu) const override;
};
