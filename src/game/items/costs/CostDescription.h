#pragma once

#include <string>

#include "game/gamedata/descriptions/Description.h"

class AnalyticsEvent;
class LocalPlayer;
class MenuBase;
class SceneObject;

/// One price. What it takes is recorded on `eventSource`, which may be null and which the caller sends.
class CostDescription : public Description {
public:
    virtual bool CanAfford(LocalPlayer& player, int count = 1) const = 0;
    /// Does not check first.
    virtual void DeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const = 0;
    void DeductFromPlayer(LocalPlayer& player, AnalyticsEvent* eventSource) const;
    /// All or nothing.
    virtual bool TryDeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const;
    bool TryDeductFromPlayer(LocalPlayer& player, AnalyticsEvent* eventSource) const;
    virtual void RefundPlayer(LocalPlayer& player, int count = 1) const = 0;

    virtual std::string GetDescription(LocalPlayer& /*player*/) const { return {}; }
    virtual std::string GetProgressText(LocalPlayer& /*player*/) const { return "?"; }
    virtual SceneObject* CreateIcon(SceneObject* /*parent*/) const { return nullptr; }

    /// The price of buying what the player lacks, if that can be bought.
    virtual Ptr<CostDescription> GetSkipCost(LocalPlayer& /*player*/) const { return nullptr; }
    bool CanAffordToSkip(LocalPlayer& player) const;
    virtual bool TryPurchaseSkip(LocalPlayer& player, AnalyticsEvent* eventSource) const;
    virtual void OnSkipPurchased(LocalPlayer& /*player*/) const {}

    /// Whether the store sells this cost's currency.
    virtual bool HasPurchaseSkipLink() const { return false; }
    virtual void GotoPurchaseSkipLink(MenuBase* /*prevMenu*/) const {}
    virtual void GotoNotEnoughMenu(MenuBase* /*prevMenu*/) const {}
};

/// Costs nothing. The game data cannot express it.
class FreeCostDescription : public CostDescription {
public:
    using CostDescription::DeductFromPlayer;

    bool CanAfford(LocalPlayer& /*player*/, int /*count*/ = 1) const override { return true; }
    void DeductFromPlayer(LocalPlayer& /*player*/, int /*count*/, AnalyticsEvent* /*eventSource*/) const override {}
    void RefundPlayer(LocalPlayer& /*player*/, int /*count*/ = 1) const override {}
};
