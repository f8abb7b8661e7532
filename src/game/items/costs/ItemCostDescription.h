/*
 * Declares a price that names its item through a loader, while the amount comes from the base
 * class. Payment, refund and the purchase of missing items all go through that one reference.
 */
#pragma once

#include "game/items/ItemDescriptionLoader.h"
#include "game/items/costs/AmountCostDescription.h"

/// <item>: a price in items of one kind. The missing ones can be bought when the item has a single price of its own.
class ItemCostDescription : public AmountCostDescription {
public:
    using CostDescription::DeductFromPlayer;
    using CostDescription::TryDeductFromPlayer;

    ItemCostDescription() = default;
    ItemCostDescription(ItemDescription* itemDescription, int amount);

    void DeclareFields(XmlFields& fields) override;

    int ItemDescriptionId() const;
    // Can be null, which the skip price, the text and the icon allow for.
    ItemDescription* GetItemDescription() const;

    int GetAmountOwned(LocalPlayer& player) const override;
    // Takes nothing when the player has too few, and does not say so.
    void DeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const override;
    bool TryDeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const override;
    void RefundPlayer(LocalPlayer& player, int count = 1) const override;
    Ptr<CostDescription> CreateMultipliedCost(int multiplier) const override;
    bool SharesBalanceWith(const AmountCostDescription& other) const override;

    // Priced for the missing items alone; null when they cannot be bought.
    Ptr<CostDescription> GetSkipCostWithAmount(LocalPlayer& player, int missing) const override;
    /// Journals the purchase.
    void OnSkipPurchasedWithAmount(LocalPlayer& player, int purchased) const override;

    std::string GetDescription(LocalPlayer& player) const override;
    SceneObject* CreateIcon(SceneObject* parent) const override;
    void GotoNotEnoughMenu(MenuBase* prevMenu) const override;

private:
    // Set by the constructor or from the itemId attribute.
    ItemDescriptionLoader descriptionLoader;
};
