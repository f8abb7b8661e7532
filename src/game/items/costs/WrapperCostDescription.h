#pragma once

#include "game/items/costs/CostDescription.h"

/// Stands for another cost, chosen afresh at every call. While there is none to choose it cannot be afforded.
class WrapperCostDescription : public CostDescription {
public:
    using CostDescription::DeductFromPlayer;
    using CostDescription::TryDeductFromPlayer;

    virtual CostDescription* GetActualCost(LocalPlayer& player) const = 0;

    bool CanAfford(LocalPlayer& player, int count = 1) const override;
    void DeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const override;
    bool TryDeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const override;
    void RefundPlayer(LocalPlayer& player, int count = 1) const override;
    std::string GetDescription(LocalPlayer& player) const override;
    std::string GetProgressText(LocalPlayer& player) const override;
    void GotoNotEnoughMenu(MenuBase* prevMenu) const override;
};
