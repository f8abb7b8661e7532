#pragma once

#include <cstdint>

#include "game/items/costs/CostDescription.h"

/// A number of something that the player must own.
class AmountCostDescription : public CostDescription {
public:
    explicit AmountCostDescription(int amount = 0) : amount(amount) {}

    void DeclareFields(XmlFields& fields) override;

    bool CanAfford(LocalPlayer& player, int count = 1) const override;
    std::string GetProgressText(LocalPlayer& player) const override;
    Ptr<CostDescription> GetSkipCost(LocalPlayer& player) const override;
    bool TryPurchaseSkip(LocalPlayer& player, AnalyticsEvent* eventSource) const override;

    virtual int GetAmountOwned(LocalPlayer& player) const = 0;
    /// Negative when the player has more than enough.
    int GetMissingAmount(LocalPlayer& player) const;
    virtual Ptr<CostDescription> CreateMultipliedCost(int /*multiplier*/) const { return nullptr; }
    virtual Ptr<CostDescription> GetSkipCostWithAmount(LocalPlayer& /*player*/, int /*missing*/) const {
        return nullptr;
    }
    virtual void OnSkipPurchasedWithAmount(LocalPlayer& /*player*/, int /*purchased*/) const {}

    /// Whether both are paid out of the same currency or item.
    virtual bool SharesBalanceWith(const AmountCostDescription& other) const;

    int amount;

protected:
    /// The amount times `count`, held within an int.
    int Total(int count) const;
    /// A text with the amount in place of its "amount".
    std::string AmountText(const char* textId) const;
};
