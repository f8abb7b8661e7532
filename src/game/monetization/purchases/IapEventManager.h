#pragma once

#include <deque>
#include <optional>

#include "game/analytics/AnalyticsValues.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/monetization/purchases/PurchaseManager.h"

class LootReward;
class ServerErrorNode;
class StorePurchaseManager;
class ZarvoAnalyticsEvent;

/// Has the server check each receipt, one at a time, and only then grants the product and confirms it to the store.
/// The grant is not journalled: the accepted report stands for it.
class IapEventManager : public Utils::SingletonBehaviour<IapEventManager> {
public:
    void OnPurchaseSuccessful(const PurchaseReceipt& receipt);

    void OnCreated() override;
    void OnDestroyed() override;

    /// Once for each receipt. The product is null when the receipt names none.
    Event<bool, IAPDescription*> ReceiptValidatedEvent;
    /// The screen that the player is buying from.
    TransactionUISource transactionUISource = TransactionUISource::OTHER;

private:
    /// The phone's store, on a phone whose store shows promoted offers in its own pages; null elsewhere.
    static StorePurchaseManager* PhoneStoreWithPromotions();
    void OnPurchaseManagerInitialized(bool success);
    /// A promoted timed offer shows in the store's pages just while the player can buy it in the game.
    void ResetStorePromotionVisibilities();
    void ResetStorePromotionVisibility(const IAPDescription& description);
    void ValidateReceipt(const PurchaseReceipt& receipt);
    void ValidateNextReceiptInQueue();
    void OnPurchaseGemsEvent(ServerErrorNode* error);
    void OnPurchaseGemsSuccess(bool applyChanges);
    void OnPurchaseGemsFail(const OptionalText& error);
    void Grant(const std::vector<Ptr<LootReward>>& rewards, ZarvoAnalyticsEvent& event);
    void Report(ZarvoAnalyticsEvent& event) const;

    void OnPurchaseCancelled(const std::string& skuId, const std::string& message);
    void OnPurchaseFailed(const std::string& skuId, const std::string& message);
    void OnRequestPurchasableProductsFailed(const std::string& error);

    std::optional<PurchaseReceipt> validatingReceipt;
    Ptr<IAPDescription> validatingProduct;
    std::deque<PurchaseReceipt> queuedReceipts;
    bool listensToLevel = false;
};
