/*
 * Provides two stores behind one interface: one passes calls to the store SDK and turns its
 * callbacks into events, the other makes up products and receipts. With the SDK, Initialize has to
 * succeed before products are requested or bought, since the store pointer is set only then.
 * Purchases enter through ProcessPurchase and are fired at once while started, or else kept for
 * HandleUnfulfilledProducts. A purchase remains pending until FinishTransaction confirms it.
 */
#include "game/monetization/purchases/PurchaseManagers.h"

#include <utility>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/foundation/shell/MainController.h"
#include "game/monetization/products/IAPDescription.h"
#include "sdk/device/Device.h"

namespace {

// Text that does not parse becomes an empty value, so a missing or malformed receipt carries on as
// one without data.
JsonValue ParseOrNull(const std::string& text) {
    return JsonValue::TryParse(text).value_or(JsonValue());
}

PurchaseReceipt ReceiptOf(const StoreProduct& product) {
    PurchaseReceipt receipt{.productId = product.id, .transactionId = product.transactionId};
    const JsonValue wrapper = ParseOrNull(product.receipt.value_or(""));
    if (wrapper["Store"].AsString() == StoreSdk::kGooglePlay) {
        // For Google Play the payload is itself JSON inside a string, so it is parsed a second
        // time to separate the signed data from its signature. For other stores the payload is
        // taken whole and the signature stays empty.
        const JsonValue payload = ParseOrNull(wrapper["Payload"].AsString());
        receipt.receiptData = payload["json"].AsOptionalString();
        receipt.signature = payload["signature"].AsOptionalString();
    } else {
        receipt.receiptData = wrapper["Payload"].AsOptionalString();
    }
    return receipt;
}

}  // namespace

Ptr<PurchaseManager> PurchaseManager::CreatePurchaseManager() {
    return Make<StorePurchaseManager>();
}

void StorePurchaseManager::Initialize() {
    std::vector<StoreProductDefinition> definitions;
    for (const IAPDescription* product : IapDatabase::Instance().IapDescriptions()) {
        // Google Play is given the SKU in lower case, so "Gems_5" is declared there as "gems_5",
        // while the game goes on using the original spelling as the id.
        definitions.push_back(
            {.id = product->SkuId(),
             .type = product->consumable ? StoreProductType::Consumable : StoreProductType::NonConsumable,
             .storeIds = {{StoreSdk::kGooglePlay, ToLower(product->SkuId())}}});
    }
    StoreSdk::Current().Initialize(std::move(definitions), *this);
}

void StorePurchaseManager::OnInitialized() {
    // Set before the event fires, because the actions waiting for it use the store straight away.
    store = &StoreSdk::Current();
    initialized.Fire(true);
}

void StorePurchaseManager::OnInitializeFailed(StoreInitializationFailure reason) {
    Log::Info("The store is not available: {}", EnumName(reason));
    // Fired on failure too, or the actions waiting in IAPManager would never be released.
    initialized.Fire(false);
}

void StorePurchaseManager::RequestPurchasableProducts(const std::vector<std::string>& skuIds) {
    std::vector<PurchasableProduct> products;
    for (const std::string& skuId : skuIds) {
        // The pointer is used unchecked, so this may run only after a successful initialisation,
        // as IAPManager arranges. SKUs unknown to the store are left out: five asked for and three
        // found give a list of three.
        if (const StoreProduct* product = store->FindProduct(skuId)) {
            products.push_back({.productIdentifier = product->id,
                                .title = product->title,
                                .description = product->description,
                                .price = static_cast<float>(product->price),
                                .currencyCode = product->currencyCode,
                                .formattedPrice = product->priceText});
        }
    }
    // Fires before this method returns, so listeners run inside the request.
    purchasableProductsReceived.Fire(products);
}

void StorePurchaseManager::PurchaseProduct(const IAPDescription& description, int /*quantity*/) {
    store->InitiatePurchase(description.SkuId());
}

void StorePurchaseManager::ProcessPurchase(const StoreProduct& product) {
    if (started) {
        purchaseSuccessful.Fire(ReceiptOf(product));
    } else {
        // Kept rather than fired, as the game is not ready to take a purchase while stopped.
        unhandledTransactions.push_back(product);
    }
}

void StorePurchaseManager::HandleUnfulfilledProducts() {
    // The list is emptied first, so each purchase is handed over once and any that are added
    // meanwhile go into a new list.
    for (const StoreProduct& product : std::exchange(unhandledTransactions, {})) {
        purchaseSuccessful.Fire(ReceiptOf(product));
    }
}

void StorePurchaseManager::FinishTransaction(const PurchaseReceipt& receipt) {
    if (store) {
        store->ConfirmPendingPurchase(receipt.productId, receipt.transactionId);
    }
}

void StorePurchaseManager::OnPurchaseFailed(const std::string& productId, StorePurchaseFailure reason) {
    Log::Info("{} was not bought: {}", productId, EnumName(reason));
    // Cancelling has an event of its own, so that a player's change of mind is not reported as a
    // failure.
    auto& event = reason == StorePurchaseFailure::UserCancelled ? purchaseCancelled : purchaseFailed;
    event.Fire(productId, EnumName(reason));
}

void StorePurchaseManager::RestorePurchase() {
    if (!store) {
        return;
    }
    store->RestoreTransactions([this](bool success) {
        if (success) {
            restorePurchaseSuccessful.Fire();
        } else {
            // The SDK gives only a yes or no here, so there is no reason to pass on.
            restorePurchaseFailed.Fire(std::nullopt);
        }
    });
}

bool StorePurchaseManager::CanSetStorePromotionVisibility() const {
    return Device::Current().Platform() == DevicePlatform::IPhone;
}

void StorePurchaseManager::SetStorePromotionVisibility(const std::string& skuId, StorePromotionVisibility visibility) {
    // An SKU that the store does not list is skipped, as are calls made before it is up.
    if (store && store->FindProduct(skuId)) {
        store->SetPromotionVisibility(skuId, visibility);
    }
}

void FakePurchaseManager::RequestPurchasableProducts(const std::vector<std::string>& /*skuIds*/) {
    constexpr int kCentsInDollar = 100;
    std::vector<PurchasableProduct> products;
    // Lists each product in the database, whatever SKUs were asked for.
    for (const IAPDescription* product : IapDatabase::Instance().IapDescriptions()) {
        const int cents = product->defaultUSD;
        // The price comes from whole cents. 1005 becomes 10.05 and "$10.05", where the two-digit
        // format keeps the zero that would otherwise be lost.
        products.push_back(
            {.productIdentifier = product->SkuId(),
             .title = "title " + product->SkuId(),
             .description = "description " + product->SkuId(),
             .price = static_cast<float>(cents) / kCentsInDollar,
             .currencySymbol = "$",
             .currencyCode = "us",
             .formattedPrice = fmt::format("${}.{:02}", cents / kCentsInDollar, cents % kCentsInDollar)});
    }
    purchasableProductsReceived.Fire(products);
}

void FakePurchaseManager::PurchaseProduct(const IAPDescription& description, int quantity) {
    // The random id is drawn from a range of 2 to the power 31, so a new purchase is unlikely to
    // be taken for one already granted.
    constexpr float kTransactionIdRange = 1U << 31U;
    MainController::Instance()->StartTask(
        Succeed(this, {.productId = description.SkuId(),
                       .transactionId = FormatFloat(Random::Value() * kTransactionIdRange),
                       .receiptData = fmt::format("receipt id:{} quantity:{}", description.SkuId(), quantity),
                       .quantity = quantity}));
}

// Both parameters are taken by value, since the task outlives the call that started it, and the
// Ptr keeps the manager alive during the wait.
Task FakePurchaseManager::Succeed(Ptr<FakePurchaseManager> manager, PurchaseReceipt receipt) {
    // The pause makes the result arrive after PurchaseProduct has returned, as it would from a
    // real store.
    co_await Seconds(1);
    manager->purchaseSuccessful.Fire(receipt);
}
