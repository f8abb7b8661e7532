/*
 * Two ways of selling behind the PurchaseManager interface: one works through a StoreSdk and hears
 * the outcome in StoreListener callbacks, the other settles purchases by itself in a timed task.
 */
#pragma once

#include "engine/tasks/Task.h"
#include "game/monetization/purchases/PurchaseManager.h"
#include "sdk/store/StoreSdk.h"

/// Sells through the phone's store.
class StorePurchaseManager : public PurchaseManager, private StoreListener {
public:
    void Initialize() override;
    // The store pointer doubles as the state: null means not initialised, so there is no separate
    // flag to keep in step.
    bool IsInitialized() const override { return store != nullptr; }
    void HandleUnfulfilledProducts() override;
    void RequestPurchasableProducts(const std::vector<std::string>& skuIds) override;
    void FinishTransaction(const PurchaseReceipt& receipt) override;
    void RestorePurchase() override;
    bool SupportPurchasableProducts() const override { return true; }
    void PurchaseProduct(const IAPDescription& description, int quantity) override;
    bool SupportRestorePurchase() const override { return true; }

    bool CanSetStorePromotionVisibility() const;
    void SetStorePromotionVisibility(const std::string& skuId, StorePromotionVisibility visibility);

private:
    // The StoreListener side. As that base is private, outside code can't convert the manager to a
    // listener; the class has to pass itself on.
    void OnInitialized() override;
    void OnInitializeFailed(StoreInitializationFailure reason) override;
    void ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const std::string& productId, StorePurchaseFailure reason) override;

    StoreSdk* store = nullptr;
    std::vector<StoreProduct> unhandledTransactions;
};

/// For a build without a store: it invents the prices, and every purchase succeeds after a second.
class FakePurchaseManager : public PurchaseManager {
public:
    void RequestPurchasableProducts(const std::vector<std::string>& skuIds) override;
    bool SupportPurchasableProducts() const override { return true; }
    void PurchaseProduct(const IAPDescription& description, int quantity) override;
    bool SupportRestorePurchase() const override { return false; }

private:
    // Static, with both arguments taken by value: they live in the coroutine's frame while it
    // waits, so it does not depend on a bare this.
    static Task Succeed(Ptr<FakePurchaseManager> manager, PurchaseReceipt receipt);
};
