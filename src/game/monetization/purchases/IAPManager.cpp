/*
 * Brings the store up, fetches its product list and hands purchases to it. Work that needs the
 * store passes through InitializeBeforeAction, which runs it at once or holds it until the store
 * reports back. A reload goes through that gate to LoadProducts and ends in the received or failed
 * handler, which clears the loading flag. A custom store must be set before OnCreated subscribes,
 * since replacing it later leaves the subscriptions on the old object.
 */
#include "game/monetization/purchases/IAPManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/PerRun.h"
#include "game/monetization/products/IAPDescription.h"

namespace {

struct SharedPurchaseManager {
    Ptr<PurchaseManager> manager;
};

}  // namespace

PurchaseManager& IAPManager::GetPurchaseManager() {
    Ptr<PurchaseManager>& manager = PerRun<SharedPurchaseManager>().manager;
    if (!manager) {
        manager = PurchaseManager::CreatePurchaseManager();
    }
    return *manager;
}

void IAPManager::SetPurchaseManager(PurchaseManager* manager) {
    PerRun<SharedPurchaseManager>().manager = manager;
}

void IAPManager::OnCreated() {
    RegisterInstance();
    PurchaseManager& store = GetPurchaseManager();
    store.initialized.Subscribe(this, &IAPManager::OnInitialized);
    store.purchasableProductsReceived.Subscribe(this, &IAPManager::OnPurchasableProductsReceived);
    store.requestPurchasableProductsFailed.Subscribe(this, &IAPManager::OnRequestPurchasableProductsFailed);
}

void IAPManager::OnStarted() {
    // Starting comes first, so that the store is already delivering when the reload leads to the
    // purchases it held back.
    GetPurchaseManager().Start();
    Reload();
}

void IAPManager::OnDestroyed() {
    RemoveInstance();
    PurchaseManager& store = GetPurchaseManager();
    store.Stop();
    store.initialized.UnsubscribeAll(this);
    store.purchasableProductsReceived.UnsubscribeAll(this);
    store.requestPurchasableProductsFailed.UnsubscribeAll(this);
}

void IAPManager::InitializeBeforeAction(std::function<void(bool)> action) {
    if (GetPurchaseManager().IsInitialized()) {
        action(true);
        return;
    }
    waitingActions.push_back(std::move(action));
    // Only the first waiting action starts the store, and later ones just join the list. The
    // action is added before this test, so a store that answers from within Initialize still finds
    // it.
    if (waitingActions.size() == 1) {
        GetPurchaseManager().Initialize();
    }
}

void IAPManager::OnInitialized(bool success) {
    // The list is emptied before the actions run, so one of them may queue a new action without
    // disturbing this loop. After a failure, the next caller finds the list empty and tries the
    // store again.
    for (const auto& action : std::exchange(waitingActions, {})) {
        action(success);
    }
}

void IAPManager::Reload() {
    // A call during a running load is dropped.
    if (std::exchange(loadingProducts, true)) {
        return;
    }
    products.reset();
    InitializeBeforeAction([this](bool success) {
        if (success) {
            LoadProducts();
        } else {
            loadingProducts = false;
        }
    });
}

void IAPManager::LoadProducts() {
    if (SupportPurchasableProducts()) {
        GetPurchaseManager().RequestPurchasableProducts(IapDatabase::Instance().GetAllSkuIds());
    } else {
        // No answer will come in this case, so the flag is cleared here. Otherwise each later
        // Reload would return early.
        loadingProducts = false;
    }
}

void IAPManager::OnPurchasableProductsReceived(const std::vector<PurchasableProduct>& received) {
    loadingProducts = false;
    products = received;
    // Held purchases are handed over once, after the first list. The list is stored before that
    // because the report on a purchase looks up its price there.
    if (!std::exchange(unfulfilledProductsHandled, true)) {
        GetPurchaseManager().HandleUnfulfilledProducts();
    }
}

const PurchasableProduct* IAPManager::FindPurchasableProduct(std::string_view skuId) const {
    if (!products) {
        return nullptr;
    }
    const auto found = std::ranges::find(*products, skuId, &PurchasableProduct::productIdentifier);
    // Points into the stored list, so it must not be kept across a Reload, which discards that
    // list.
    return found != products->end() ? &*found : nullptr;
}

void IAPManager::PurchaseProduct(IAPDescription* description) {
    // The description is held in a Ptr because the action may run after this method has returned.
    InitializeBeforeAction([product = Ptr<IAPDescription>(description)](bool success) {
        if (success) {
            GetPurchaseManager().PurchaseProduct(*product, 1);
        }
    });
}

void IAPManager::RestorePurchases() {
    // The call is passed on even after a failure, and StorePurchaseManager ignores it while it has
    // no store.
    InitializeBeforeAction([](bool /*success*/) { GetPurchaseManager().RestorePurchase(); });
}
