#pragma once

#include <string>
#include <vector>

#include "game/items/costs/CostDescription.h"

/// Costs that are paid together. An empty group is free.
class CostGroupDescription : public Description {
public:
    using Costs = std::vector<Ptr<CostDescription>>;

    CostGroupDescription() = default;
    explicit CostGroupDescription(Costs costs) : costs(std::move(costs)) {}

    /// One cost for each child that the cost table knows.
    static Costs ParseCosts(const XmlElement& element);
    static void AddCostsToXmlElement(XmlElement element, const Costs& costs);
    /// What a wrapper stands for, or else the cost itself.
    static CostDescription* GetActualCostDescription(CostDescription* cost, LocalPlayer& player);

    void DeclareFields(XmlFields& fields) override;
    void SetCosts(Costs newCosts) { costs = std::move(newCosts); }

    /// Costs on the same currency or item are added up.
    bool CanAfford(LocalPlayer& player, int count = 1) const;
    /// Does not check first.
    void DeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const;
    void DeductFromPlayer(LocalPlayer& player, AnalyticsEvent* eventSource) const;
    /// All or nothing.
    bool TryDeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const;
    bool TryDeductFromPlayer(LocalPlayer& player, AnalyticsEvent* eventSource) const;
    void RefundPlayer(LocalPlayer& player, int count = 1) const;
    bool IsFree(LocalPlayer& player) const;

    template <class T>
    T* GetCost() const {
        for (const Ptr<CostDescription>& cost : costs) {
            if (T* found = As<T>(cost)) {
                return found;
            }
        }
        return nullptr;
    }
    int GetCoinCost() const;
    int GetCashCost() const;

    /// The first cost that the player cannot pay on top of those before it, as it applies to him. Null when he can pay.
    CostDescription* FindFirstUnaffordable(LocalPlayer& player, int count = 1) const;
    /// Opens the dialog of that cost for the local player; the first cost's when he can afford them all.
    void GotoFirstNotEnoughMenu(MenuBase* prevMenu) const;

    std::string GetCostDiffToolDisplay() const;

    Costs costs;
};
