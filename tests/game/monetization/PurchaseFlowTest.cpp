#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/purchases/IAPManager.h"
#include "game/monetization/purchases/PurchaseManagers.h"
#include "sdk/store/PretendStore.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A store whose initialisation ends when the test says so.
class SlowStore : public PurchaseManager {
public:
    void Initialize() override { ++initializations; }
    bool IsInitialized() const override { return isReady; }
    void RequestPurchasableProducts(const std::vector<std::string>& /*skuIds*/) override { ++productRequests; }
    bool SupportPurchasableProducts() const override { return true; }
    void PurchaseProduct(const IAPDescription& description, int /*quantity*/) override {
        bought.push_back(description.SkuId());
    }
    bool SupportRestorePurchase() const override { return false; }

    void FinishInitializing(bool success) {
        isReady = success;
        initialized.Fire(success);
    }

    int initializations = 0;
    int productRequests = 0;
    std::vector<std::string> bought;

private:
    bool isReady = false;
};

class PurchaseFlowTest : public PlayerFixture {
public:
    void Keep(const PurchaseReceipt& receipt) { receipts.push_back(receipt); }

protected:
    static IAPDescription* Product(const char* skuId) { return IapDatabase::Instance().FindIapDescription(skuId); }

    /// Not started: that takes a frame.
    static IAPManager& CreateIapManager(PurchaseManager& store) {
        IAPManager::SetPurchaseManager(&store);
        return *SceneObject::Create("Ground")->Add<IAPManager>();
    }

    std::vector<PurchaseReceipt> receipts;
};

TEST_F(PurchaseFlowTest, PurchasesThatWaitForTheStoreShareOneInitialisationAndKeepTheirOrder) {
    const auto store = Make<SlowStore>();
    IAPManager& iap = CreateIapManager(*store);
    iap.PurchaseProduct(Product("coins_sack"));
    iap.PurchaseProduct(Product("coins_pouch"));
    EXPECT_EQ(store->initializations, 1);
    store->FinishInitializing(true);
    EXPECT_THAT(store->bought, ElementsAre("coins_sack", "coins_pouch"));
}

TEST_F(PurchaseFlowTest, AFailedInitialisationStartsNothingAndIsTriedAgainNextTime) {
    const auto store = Make<SlowStore>();
    IAPManager& iap = CreateIapManager(*store);
    iap.PurchaseProduct(Product("coins_sack"));
    store->FinishInitializing(false);
    EXPECT_THAT(store->bought, IsEmpty());

    iap.Reload();
    iap.Reload();
    EXPECT_EQ(store->initializations, 2) << "a load under way is not started again";
    store->FinishInitializing(true);
    EXPECT_EQ(store->productRequests, 1);
    EXPECT_FALSE(iap.AreProductsLoaded());
}

TEST_F(PurchaseFlowTest, WhatTheStoreSoldWhileNobodyListenedIsDeliveredOnceLater) {
    const auto manager = Make<StorePurchaseManager>();
    manager->purchaseSuccessful.Subscribe(this, &PurchaseFlowTest::Keep);
    manager->Initialize();
    ASSERT_TRUE(manager->IsInitialized());
    PretendStore::Instance().Answer("coins_pouch", true);
    EXPECT_THAT(receipts, IsEmpty());

    manager->Start();
    manager->HandleUnfulfilledProducts();
    manager->HandleUnfulfilledProducts();
    ASSERT_EQ(receipts.size(), 1u);
    const PurchaseReceipt& receipt = receipts.front();
    EXPECT_EQ(receipt.productId, "coins_pouch");
    EXPECT_FALSE(receipt.transactionId.empty());
    EXPECT_THAT(receipt.receiptData.value_or(""), testing::HasSubstr(R"("store":"pretend")"));
    EXPECT_EQ(receipt.signature.value_or("").size(), 64u);
    EXPECT_EQ(PretendStore::Instance().PendingCount(), 1) << "until it is confirmed";
}

TEST_F(PurchaseFlowTest, AReceiptWhosePayloadIsNoObjectCarriesNoData) {
    const auto manager = Make<StorePurchaseManager>();
    manager->purchaseSuccessful.Subscribe(this, &PurchaseFlowTest::Keep);
    manager->Initialize();
    manager->Start();
    for (const char* receipt : {R"({"Store":"GooglePlay","Payload":"[1,"})", R"({"Store":"GooglePlay"})", "[]", "{"}) {
        PretendStore::Instance().nextReceipt = receipt;
        PretendStore::Instance().Answer("coins_pouch", true);
    }
    ASSERT_EQ(receipts.size(), 4u);
    for (const PurchaseReceipt& receipt : receipts) {
        EXPECT_FALSE(receipt.receiptData);
        EXPECT_FALSE(receipt.signature);
    }
}

}  // namespace
