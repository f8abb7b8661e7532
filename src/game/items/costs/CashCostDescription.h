#pragma once

#include "game/items/costs/AmountCostDescription.h"

/// <cash>: takes promotional cash before paid cash, and refunds as promotional cash. Unless it is given a gem-spend
/// event, it sends one of its own.
class CashCostDescription : public AmountCostDescription {
public:
    using AmountCostDescription::AmountCostDescription;
    using CostDescription::DeductFromPlayer;

    int GetAmountOwned(LocalPlayer& player) const override;
    void DeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const override;
    void RefundPlayer(LocalPlayer& player, int count = 1) const override;
    Ptr<CostDescription> CreateMultipliedCost(int multiplier) const override;

    std::string GetDescription(LocalPlayer& player) const override;
    SceneObject* CreateIcon(SceneObject* parent) const override;
    void GotoNotEnoughMenu(MenuBase* prevMenu) const override;
};
