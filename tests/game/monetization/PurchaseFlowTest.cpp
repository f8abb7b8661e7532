/*
 * Follows a purchase from the request to the receipt, against three kinds of store. SlowStore
 * finishes its start-up on command, which exposes how IAPManager queues and retries.
 * StorePurchaseManager runs on top of PretendStore, whose answers the tests trigger themselves,
 * and FakePurchaseManager needs frames to pass before it delivers. Receipts reach the fixture
 * through Keep, which tests subscribe to a store's success event.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/purchases/IAPManager.h"
#include "game/monetization/purchases/IapEventManager.h"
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
    // Counts the request and never answers it, so products stay unloaded however often they are
    // asked for.
    void RequestPurchasableProducts(const std::vector<std::string>& /*skuIds*/) override { ++productRequests; }
    bool SupportPurchasableProducts() const override { return true; }
    // Notes the product in order of arrival and reports neither success nor failure, so a purchase
    // stops here.
    void PurchaseProduct(const IAPDescription& description, int /*quantity*/) override {
        bought.push_back(description.SkuId());
    }
    bool SupportRestorePurchase() const override { return false; }

    // Ends the pending initialisation. The flag is set before the event fires, so a listener that
    // asks IsInitialized() during the event already gets the final answer.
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
    // Public because the test bodies are derived classes: C++ does not let them form
    // &PurchaseFlowTest::Keep from a protected member.
    void Keep(const PurchaseReceipt& receipt) { receipts.push_back(receipt); }

protected:
    static IAPDescription* Product(const char* skuId) { return IapDatabase::Instance().FindIapDescription(skuId); }

    /// Not started: that takes a frame.
    static IAPManager& CreateIapManager(PurchaseManager& store) {
        // The store is set before the component is added, so the manager finds it from the
        // beginning. It is passed by address and stays owned by the test, which has to keep it
        // alive while the manager is in use.
        IAPManager::SetPurchaseManager(&store);
        return *SceneObject::Create("Ground")->Add<IAPManager>();
    }

    std::vector<PurchaseReceipt> receipts;
};

// The first purchase begins the initialisation and the second finds it under way, so the count
// stays at one. Both are held back until the store reports success and are then passed on in the
// order they were asked for.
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
    // One initialisation came from the purchase that failed and one from the first Reload. The
    // second Reload joins the one that is running.
    EXPECT_EQ(store->initializations, 2) << "a load under way is not started again";
    store->FinishInitializing(true);
    EXPECT_EQ(store->productRequests, 1);
    // SlowStore counted the request but sent no products, so a store that is ready does not yet
    // mean that products are loaded.
    EXPECT_FALSE(iap.AreProductsLoaded());
}

TEST_F(PurchaseFlowTest, WhatTheStoreSoldWhileNobodyListenedIsDeliveredOnceLater) {
    const auto manager = Make<StorePurchaseManager>();
    // Subscribed before the sale, so the empty list after it shows that the receipt was held back
    // and not merely missed.
    manager->purchaseSuccessful.Subscribe(this, &PurchaseFlowTest::Keep);
    manager->Initialize();
    ASSERT_TRUE(manager->IsInitialized());
    PretendStore::Instance().Answer("coins_pouch", true);
    EXPECT_THAT(receipts, IsEmpty());

    // The held sale is delivered only after Start. Asking twice for unfulfilled products must
    // still yield one receipt, although the store keeps the sale pending because nothing has
    // confirmed it.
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
    // Four ways for the data to be unusable: a payload that is a broken list, no payload, a
    // receipt that is a list, and a receipt that is cut off. Each sale is still reported, so the
    // buyer's purchase is not lost, but data and signature stay unset.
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

TEST_F(PurchaseFlowTest, RestoringStartsTheStoreFirstAndPromotionsAreSetOnlyForWhatItSells) {
    const auto manager = Make<StorePurchaseManager>();
    int restored = 0;
    manager->restorePurchaseSuccessful.Subscribe(manager.Get(), [&] { ++restored; });
    // Called on the store directly, this does not start it. IAPManager::RestorePurchases below
    // initialises the store first and then restores, which gives the single event.
    manager->RestorePurchase();
    EXPECT_EQ(restored, 0) << "a store that has not started has nothing to restore";

    IAPManager& iap = CreateIapManager(*manager);
    iap.RestorePurchases();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(restored, 1);

    manager->SetStorePromotionVisibility("coins_sack", StorePromotionVisibility::Show);
    // No product has this id, so the request must leave no entry next to that of the sack.
    manager->SetStorePromotionVisibility("no_such_product", StorePromotionVisibility::Hide);
    EXPECT_THAT(PretendStore::Instance().promotionVisibilities,
                ElementsAre(testing::Pair("coins_sack", StorePromotionVisibility::Show)));
}

TEST_F(PurchaseFlowTest, TheOfflineStoreSellsAnythingASecondLater) {
    const auto store = Make<FakePurchaseManager>();
    store->purchaseSuccessful.Subscribe(this, &PurchaseFlowTest::Keep);
    store->PurchaseProduct(*Product("coins_sack"), 2);
    constexpr float kFrame = 0.1f;
    // Nine frames make 0.9 seconds, just short of the delay. Two more follow instead of one
    // because ten additions of 0.1f need not reach exactly 1.0.
    for (int frame = 0; frame < 9; ++frame) {
        FrameLoop::Step(kFrame);
    }
    EXPECT_THAT(receipts, IsEmpty());
    FrameLoop::Step(kFrame);
    FrameLoop::Step(kFrame);
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].productId, "coins_sack");
    EXPECT_EQ(receipts[0].quantity, 2);
    EXPECT_EQ(receipts[0].receiptData, "receipt id:coins_sack quantity:2");
    EXPECT_FALSE(receipts[0].transactionId.empty());
}

TEST_F(PurchaseFlowTest, OnTheIPhoneAPromotedOfferShowsInTheStoresPagesJustWhileItIsOnSale) {
    Settings::Set("device.platform", "IPhone");
    Clock::Freeze(DateTime(2025, 6, 7, 12, 0));
    FrameLoop::Step();
    const auto manager = Make<StorePurchaseManager>();
    IAPManager::SetPurchaseManager(manager.Get());
    SceneObject::Create("Ground")->Add<IapEventManager>();
    EXPECT_THAT(PretendStore::Instance().promotionVisibilities, IsEmpty()) << "the store has not started";

    // The offer manager was added while the store was down and could set nothing. Once the store
    // reports ready, the promotion is set without a further call.
    manager->Initialize();
    EXPECT_THAT(PretendStore::Instance().promotionVisibilities,
                ElementsAre(testing::Pair("weekend_brunch", StorePromotionVisibility::Show)))
        << "only the brunch is promoted, and it is on sale on Saturdays";

    // Moves from Saturday to Monday, when the brunch is not on sale. After the frame and the level
    // event the same entry has changed to Hide, so a product is overwritten and not listed twice.
    Clock::Freeze(DateTime(2025, 6, 9, 12, 0));
    FrameLoop::Step();
    player.LevelUpdated.Fire();
    EXPECT_THAT(PretendStore::Instance().promotionVisibilities,
                ElementsAre(testing::Pair("weekend_brunch", StorePromotionVisibility::Hide)));
    // The fixture does not undo the freeze, so the test has to. The checks above are EXPECT, which
    // carry on after a failure; an ASSERT would return before this line.
    Clock::Reset();
}

}  // namespace
