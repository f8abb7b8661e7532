#pragma once

#include <optional>
#include <string>

#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/AnalyticsProduct.h"
#include "game/analytics/AnalyticsValues.h"

class ItemDescription;
class LocalPlayer;

/// An event about the player. It carries his balances as they stood when it was made, and what the costs and rewards
/// that it is passed to took and granted.
class DeltaDnaAnalyticsEvent : public AnalyticsEvent {
public:
    void AddSpentCoins(int amount);
    void AddSpentEarnedGems(int amount);
    void AddSpentPurchasedGems(int amount);
    void AddSpentItem(const ItemDescription* itemDescription, int amount);
    void AddSpentRealCurrency(const std::string& currencyCode, double amount);
    void CopyProductsSpentFrom(const DeltaDnaAnalyticsEvent& other) { productsSpent = other.productsSpent; }

    void AddEarnedVirtualCurrency(DeltaDnaVirtualResourceName resourceName, int amount);
    void AddEarnedItem(const ItemDescription* itemDescription, int amount);

    void AddTransactionServer();

    bool CanSendEvent() const;
    /// Leaves a breadcrumb for crash reports.
    void LogAction() const;

    JsonValue ConvertParams() const override;
    /// Sends the event when it may be sent, and leaves its breadcrumb either way.
    void Send() override;

protected:
    /// The player may be null.
    DeltaDnaAnalyticsEvent(AnalyticsEventName eventName, LocalPlayer* player, DeltaDnaVirtualCurrencyType receiveType,
                           std::string rewardName);

    /// Both make the product on first use, and from then on it is reported.
    AnalyticsProduct& ProductsSpent();
    AnalyticsProduct& ProductsReceived();

private:
    void AddItemTo(AnalyticsProduct& product, const ItemDescription* itemDescription, int amount) const;
    void AddSpentCurrency(AnalyticsEventParameter counter, DeltaDnaVirtualResourceName resourceName,
                          DeltaDnaVirtualCurrencyType type, int amount);

    DeltaDnaVirtualCurrencyType receiveType;
    std::optional<AnalyticsProduct> productsReceived;
    std::optional<AnalyticsProduct> productsSpent;
    std::string rewardName;
};
