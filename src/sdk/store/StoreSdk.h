#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"

NAMED_ENUM(StoreProductType, Consumable, NonConsumable);
NAMED_ENUM(StoreInitializationFailure, PurchasingUnavailable, NoProductsAvailable);
NAMED_ENUM(StorePurchaseFailure, ExistingPurchasePending, ProductUnavailable, UserCancelled, PaymentDeclined,
           DuplicateTransaction, Unknown);
NAMED_ENUM(StorePromotionVisibility, Default, Hide, Show);

/// A product as the game declares it.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    /// By the name of the store; any other store knows it by `id`.
    std::map<std::string, std::string> storeIds;
};

/// A product as the store lists it, and its transaction if it has just been bought.
struct StoreProduct {
    std::string id;
    std::string title;
    std::string description;
    double price = 0;
    std::string currencyCode;
    std::string priceText;
    std::string transactionId;
    /// A JSON object with "Store" and "Payload".
    std::optional<std::string> receipt;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure reason) = 0;
    /// The purchase stays pending until it is confirmed, and is delivered again after each initialisation until then.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, StorePurchaseFailure reason) = 0;
};

/// The phone's store. It calls its listener on the main thread.
class StoreSdk {
public:
    static constexpr const char* kGooglePlay = "GooglePlay";

    static StoreSdk& Current();
    virtual ~StoreSdk() = default;

    /// The listener must last for the rest of the run.
    virtual void Initialize(std::vector<StoreProductDefinition> products, StoreListener& listener) = 0;
    /// Null for a product that was not declared, or that the store does not sell.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual void ConfirmPendingPurchase(const std::string& id, const std::string& transactionId) = 0;

    // Only Apple's store has these.
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
    virtual void SetPromotionVisibility(const std::string& id, StorePromotionVisibility visibility) = 0;
};
