#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Text.h"

class IAPDescription;

/// One product as the store lists it.
struct PurchasableProduct {
    std::string productIdentifier;
    std::string title;
    std::string description;
    float price = 0;
    std::string currencySymbol;
    std::string currencyCode;
    std::string formattedPrice;
};

/// One completed store transaction.
class PurchaseReceipt {
public:
    std::string productId;
    std::string transactionId;
    OptionalText receiptData;
    /// Google Play only.
    OptionalText signature;
    int quantity = 1;
};

/// The game's side of a store. A purchase stays pending there until FinishTransaction.
class PurchaseManager : public Managed {
public:
    static Ptr<PurchaseManager> CreatePurchaseManager();

    /// Purchases are delivered only in between.
    virtual void Start() { started = true; }
    virtual void Stop() { started = false; }
    virtual void Initialize() {}
    virtual bool IsInitialized() const { return true; }
    /// Delivers the purchases that arrived while it was stopped.
    virtual void HandleUnfulfilledProducts() {}
    virtual void RequestPurchasableProducts(const std::vector<std::string>& /*skuIds*/) {}
    virtual void FinishTransaction(const PurchaseReceipt& /*receipt*/) {}
    virtual void RestorePurchase() {}
    virtual bool SupportPurchasableProducts() const = 0;
    virtual void PurchaseProduct(const IAPDescription& description, int quantity) = 0;
    virtual bool SupportRestorePurchase() const = 0;

    Event<const std::vector<PurchasableProduct>&> purchasableProductsReceived;
    Event<const std::string&> requestPurchasableProductsFailed;
    Event<const PurchaseReceipt&> purchaseSuccessful;
    /// Both give the SKU and a message.
    Event<const std::string&, const std::string&> purchaseFailed;
    Event<const std::string&, const std::string&> purchaseCancelled;
    Event<bool> initialized;
    Event<> restorePurchaseSuccessful;
    Event<const OptionalText&> restorePurchaseFailed;

protected:
    bool started = false;
};
