#pragma once

#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "sdk/store/StoreSdk.h"

class Label;

/// A store in which no money is spent. It sells what assets/sdk/store.json lists, asks for approval on the sheet
/// Sdk/StoreSheet, and keeps unconfirmed purchases in the data folder. As a phone's store lists its products in the
/// phone's language, a product's "titleText" names the text that stands for its title in every language.
class PretendStore : public StoreSdk {
public:
    static PretendStore& Instance();

    void Initialize(std::vector<StoreProductDefinition> definitions, StoreListener& newListener) override;
    const StoreProduct* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const std::string& id, const std::string& transactionId) override;
    void RestoreTransactions(std::function<void(bool)> done) override { done(true); }
    void SetPromotionVisibility(const std::string& id, StorePromotionVisibility visibility) override;

    /// The player's answer on the sheet.
    void Answer(const std::string& id, bool approved);
    /// The id of the text that names the product, or empty when the catalogue gives its title alone.
    std::string TitleTextOf(std::string_view id) const;
    int PendingCount() const { return pending.Size(); }

    /// Asked of each confirmed purchase before it is forgotten, and then every frame until it says that its grant is
    /// safe. Without it, a confirmed purchase is forgotten when the frame ends.
    std::function<bool(const std::string& transactionId)> mayForget;

    // Misbehaviour on request.
    bool isUnavailable = false;
    std::optional<StorePurchaseFailure> nextFailure;
    std::optional<std::string> nextReceipt;

    std::map<std::string, StorePromotionVisibility> promotionVisibilities;

private:
    void LoadCatalogue(const std::vector<StoreProductDefinition>& definitions);
    void Deliver(const JsonValue& purchase);
    void ForgetConfirmed();

    StoreListener* listener = nullptr;
    std::vector<StoreProduct> products;
    std::map<std::string, std::string, std::less<>> titleTexts;
    JsonValue pending = JsonValue::Array();
    std::vector<std::string> confirmedTransactions;
};

/// The approve-or-cancel sheet, which covers the whole game as the phone's own would.
class PretendStoreSheet : public Component {
public:
    static void Show(const StoreProduct& product);

    void DeclareFields(Fields& fields) override;

protected:
    /// The back key cancels, as on a phone.
    void OnFrame() override;

private:
    void OnApprove() { Close(true); }
    void OnCancel() { Close(false); }
    void Close(bool approved);

    Ref<Label> titleLabel;
    Ref<Label> priceLabel;
    /// Empty once it has been answered.
    std::string productId;
};
