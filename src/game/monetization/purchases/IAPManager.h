#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/monetization/purchases/PurchaseManager.h"

/// Starts the store, keeps its list of products, and begins purchases.
class IAPManager : public Utils::SingletonBehaviour<IAPManager> {
public:
    /// One serves the whole run. Unless one was set, it is made on first use.
    static PurchaseManager& GetPurchaseManager();
    static void SetPurchaseManager(PurchaseManager* manager);

    /// Nothing happens when the store cannot be reached.
    void PurchaseProduct(IAPDescription* description);
    void RestorePurchases();
    /// However many wait, the store is initialised once, and each hears how that went.
    void InitializeBeforeAction(std::function<void(bool)> action);

    void Reload();
    bool AreProductsLoaded() const { return !SupportPurchasableProducts() || products.has_value(); }
    bool SupportPurchasableProducts() const { return GetPurchaseManager().SupportPurchasableProducts(); }
    const PurchasableProduct* FindPurchasableProduct(std::string_view skuId) const;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnInitialized(bool success);
    void LoadProducts();
    void OnPurchasableProductsReceived(const std::vector<PurchasableProduct>& received);
    void OnRequestPurchasableProductsFailed(const std::string& /*message*/) { loadingProducts = false; }

    std::optional<std::vector<PurchasableProduct>> products;
    std::vector<std::function<void(bool)>> waitingActions;
    bool loadingProducts = false;
    bool unfulfilledProductsHandled = false;
};
