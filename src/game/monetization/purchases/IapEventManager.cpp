/*
 * Turns a purchase reported by the store into rewards. A receipt is matched to a product, compared
 * with the transactions already granted and then sent to the server; success leads to the grant, a
 * save and the confirmation to the store, failure only to reports. One receipt is handled at a
 * time: validatingReceipt marks the manager as busy and later receipts wait in queuedReceipts.
 * Both outcomes must end in ValidateNextReceiptInQueue, or the waiting purchases stall. Apart from
 * this, it keeps the store's promoted offers in step with what the player can buy.
 */
#include "game/monetization/purchases/IapEventManager.h"

#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStates.h"

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/providers/AttributionManager.h"
#include "game/foundation/diagnostics/LogglyRequest.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootCashReward.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/Loots.h"
#include "game/monetization/menus/PurchaseFinishedMenu.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/products/IapItems.h"
#include "game/monetization/purchases/IAPManager.h"
#include "game/monetization/purchases/PaymentManager.h"
#include "game/monetization/purchases/PurchaseManagers.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/ResponseNodes.h"
#include "sdk/device/Device.h"

namespace {

using Parameter = AnalyticsEventParameter;

// A bundle is named as one whatever it holds. Otherwise the first reward alone decides, so coins
// followed by cash count as "Coins". If the first reward is neither, the result is empty and the
// caller leaves the parameter out.
OptionalText TransactionCategory(const IAPDescription& product, const LootRewards& rewards) {
    LootReward* first = rewards.empty() ? nullptr : rewards.front().Get();
    if (product.IsBundle()) {
        return "Bundle";
    }
    if (As<LootCoinReward>(first)) {
        return "Coins";
    }
    return As<LootCashReward>(first) ? OptionalText("Cash") : std::nullopt;
}

// A null product is allowed and leaves the name out of the event. A missing error is sent as
// "Unknown".
void SendIapFailureAnalyticsEvent(const OptionalText& error, const IAPDescription* product) {
    ZarvoAnalyticsEvent event(AnalyticsEventName::transactionFail, MainController::GetLocalPlayer());
    if (product) {
        event.AddParam(Parameter::transactionName, product->Name());
    }
    event.AddParam(Parameter::errorCode, error.value_or("Unknown"));
    event.Send();
}

void ReportFailure(const OptionalText& error, const IAPDescription* product) {
    SendIapFailureAnalyticsEvent(error, product);
    // The game hears of it without the reason.
    GameEventManager::Instance()->NotifyIAPFailed("");
}

/// When the offer that was bought ends: a timed offer with its window, a pack with the player's appearance of it.
std::optional<DateTime> OfferEnd(const IAPDescription& product, const LocalPlayer* player) {
    if (const auto* timed = As<TimedIapDescription>(&product)) {
        // A timed offer without a window has no end, and it does not go on to the pack lookup.
        return timed->times ? timed->times->GetActiveEndDateTime(NowUtc()) : std::nullopt;
    }
    const IapPackStatesItem* packs = IapPackStatesItem::Of(player);
    // The state is looked up only for a pack. Other products get none and so have no end, like a
    // pack whose state cannot expire.
    const IapPackState* state = packs && As<IapPackDescription>(&product) ? packs->GetState(product.id) : nullptr;
    return state && state->CanExpire() ? state->GetExpireDateTime() : std::nullopt;
}

}  // namespace

void IapEventManager::OnCreated() {
    RegisterInstance();
    PurchaseManager& store = IAPManager::GetPurchaseManager();
    store.requestPurchasableProductsFailed.Subscribe(this, &IapEventManager::OnRequestPurchasableProductsFailed);
    store.purchaseSuccessful.Subscribe(this, &IapEventManager::OnPurchaseSuccessful);
    store.purchaseCancelled.Subscribe(this, &IapEventManager::OnPurchaseCancelled);
    store.purchaseFailed.Subscribe(this, &IapEventManager::OnPurchaseFailed);
    if (const StorePurchaseManager* phoneStore = PhoneStoreWithPromotions()) {
        // A store that is already up has fired its event before this subscription could exist, so
        // the handler is called directly.
        if (phoneStore->IsInitialized()) {
            OnPurchaseManagerInitialized(true);
        } else {
            store.initialized.Subscribe(this, &IapEventManager::OnPurchaseManagerInitialized);
        }
    }
}

StorePurchaseManager* IapEventManager::PhoneStoreWithPromotions() {
    auto* store = As<StorePurchaseManager>(&IAPManager::GetPurchaseManager());
    return store && store->CanSetStorePromotionVisibility() ? store : nullptr;
}

void IapEventManager::OnPurchaseManagerInitialized(bool success) {
    if (!success) {
        return;
    }
    // Reached only on success. After a failed attempt the subscription stays, so a later attempt
    // that works still gets here.
    IAPManager::GetPurchaseManager().initialized.UnsubscribeAll(this);
    ResetStorePromotionVisibilities();
    // The flag prevents a second subscription and tells OnDestroyed whether there is one to
    // remove.
    if (LocalPlayer* player = MainController::GetLocalPlayer(); player && !listensToLevel) {
        player->LevelUpdated.Subscribe(this, &IapEventManager::ResetStorePromotionVisibilities);
        listensToLevel = true;
    }
}

void IapEventManager::ResetStorePromotionVisibilities() {
    for (const TimedIapDescription* offer : DescriptionDatabase::FindDescriptions<TimedIapDescription>()) {
        ResetStorePromotionVisibility(*offer);
    }
}

void IapEventManager::ResetStorePromotionVisibility(const IAPDescription& description) {
    const auto* offer = As<const TimedIapDescription>(&description);
    StorePurchaseManager* store = PhoneStoreWithPromotions();
    // The purchase path calls this for whatever was bought, so products that are not promoted
    // timed offers are passed over here.
    if (!offer || !offer->isApplePromoted || !store) {
        return;
    }
    // The answer holds for this moment only. It is worked out again when the store comes up, when
    // the player's level changes and after the offer is bought.
    const bool available = offer->IsAvailable(MainController::GetLocalPlayer(), NowUtc());
    store->SetStorePromotionVisibility(offer->SkuId(),
                                       available ? StorePromotionVisibility::Show : StorePromotionVisibility::Hide);
}

void IapEventManager::OnDestroyed() {
    RemoveInstance();
    PurchaseManager& store = IAPManager::GetPurchaseManager();
    store.requestPurchasableProductsFailed.UnsubscribeAll(this);
    store.purchaseSuccessful.UnsubscribeAll(this);
    store.purchaseCancelled.UnsubscribeAll(this);
    store.purchaseFailed.UnsubscribeAll(this);
    store.initialized.UnsubscribeAll(this);
    // A receipt may still be with the server, and its answer must not reach this object once it is
    // destroyed.
    PaymentManager::Instance().purchaseGemsEvent.UnsubscribeAll(this);
    // The controller is tested before the player is asked for, as it may be gone first at
    // shutdown.
    if (listensToLevel && MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->LevelUpdated.UnsubscribeAll(this);
        }
    }
}

void IapEventManager::OnPurchaseSuccessful(const PurchaseReceipt& receipt) {
    // If receipts A, B and C arrive together, A is validated at once while B and C queue, and they
    // are taken up in that order.
    if (validatingReceipt) {
        queuedReceipts.push_back(receipt);
    } else {
        ValidateReceipt(receipt);
    }
}

void IapEventManager::ValidateReceipt(const PurchaseReceipt& receipt) {
    // Set before any of the exits below, since the outcome handlers and the busy test in
    // OnPurchaseSuccessful rely on it.
    validatingReceipt = receipt;
    validatingProduct = IapDatabase::Instance().FindIapDescription(receipt.productId);
    if (!validatingProduct) {
        OnPurchaseGemsFail("Invalid receipt productId=" + receipt.productId);
        return;
    }
    const IapTransactionItem* granted = IapTransactionItem::Of(MainController::GetLocalPlayer());
    // A transaction can come back if the game stopped after saving the grant but before confirming
    // it. It then takes the success path without a second grant, so that the store gets its
    // confirmation. An empty id cannot be compared and goes on to the server.
    if (granted && !receipt.transactionId.empty() && granted->IsTransactionFulfilled(receipt.transactionId)) {
        OnPurchaseGemsSuccess(false);
        return;
    }
    const DevicePlatform platform = Device::Current().Platform();
    if (platform == DevicePlatform::Desktop) {
        OnPurchaseGemsFail("Not supported on platform " + EnumName(platform));
        return;
    }

    PaymentManager& payments = PaymentManager::Instance();
    // Subscribed before the request is made, so that the answer cannot be missed.
    // OnPurchaseGemsEvent removes it again, which leaves one subscription for each request.
    payments.purchaseGemsEvent.Subscribe(this, &IapEventManager::OnPurchaseGemsEvent);
    if (platform == DevicePlatform::IPhone) {
        payments.PurchaseGemsIos(receipt.receiptData, receipt.transactionId);
    } else {
        payments.PurchaseGemsGoogle(receipt.receiptData, receipt.signature);
    }
}

void IapEventManager::ValidateNextReceiptInQueue() {
    // Clearing this marks the manager as idle, so with an empty queue the next receipt to arrive
    // is validated at once.
    validatingReceipt.reset();
    if (!queuedReceipts.empty()) {
        // Copied, because pop_front destroys the element while ValidateReceipt still needs it.
        // Receipts that are settled without the server come back here by recursion until one needs
        // a request or the queue is empty.
        const PurchaseReceipt next = queuedReceipts.front();
        queuedReceipts.pop_front();
        ValidateReceipt(next);
    }
}

void IapEventManager::OnPurchaseGemsEvent(ServerErrorNode* error) {
    // This must come first. The handlers below may start the next receipt, which subscribes anew,
    // and unsubscribing after them would remove that subscription and lose its answer.
    PaymentManager::Instance().purchaseGemsEvent.UnsubscribeAll(this);
    if (!error) {
        OnPurchaseGemsSuccess(true);
    } else {
        OnPurchaseGemsFail(error->CompositeCode() ? error->CompositeCode() : error->message);
    }
}

// False for applyChanges means that the rewards were granted earlier. The report, save,
// confirmation, notices and menu follow all the same.
void IapEventManager::OnPurchaseGemsSuccess(bool applyChanges) {
    // Created once, so that the rewards granted, reported and shown are the same objects.
    const LootRewards rewards = validatingProduct->CreateRewards();
    ZarvoAnalyticsEvent event(AnalyticsEventName::transaction, MainController::GetLocalPlayer(), "",
                              DeltaDnaVirtualCurrencyType::PURCHASED);
    if (const OptionalText category = TransactionCategory(*validatingProduct, rewards)) {
        event.AddParam(Parameter::transactionCategory, category);
    }
    if (applyChanges) {
        Grant(rewards, event);
    } else {
        // Without a grant the rewards still have to describe themselves in the event, which Grant
        // otherwise passes along to AddToPlayer.
        for (const LootReward* reward : rewards) {
            reward->SetEarnEventParameters(&event);
        }
    }
    // Comes after the grant, so the player's figures are read with the bought item already added.
    Report(event);

    // The save must precede the confirmation. If the game stops between the two, the pending
    // purchase is recognised by its saved id; in the reverse order, a confirmed purchase could be
    // missing from the save.
    MainController::Instance()->SaveGame();
    IAPManager::GetPurchaseManager().FinishTransaction(*validatingReceipt);
    GameEventManager::Instance()->NotifyIAPPurchased(validatingProduct, &*validatingReceipt);
    ReceiptValidatedEvent.Fire(true, validatingProduct);
    Menus::purchaseFinishedMenu->Show(rewards);
    ResetStorePromotionVisibility(*validatingProduct);
    // Has to be last, because it clears or replaces the receipt and product that the steps above
    // read.
    ValidateNextReceiptInQueue();
}

void IapEventManager::Grant(const LootRewards& rewards, ZarvoAnalyticsEvent& event) {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    player.AddItem(validatingProduct->CreateItem());
    // The record of granted transactions is created with the first purchase. ValidateReceipt
    // consults it when a transaction comes again.
    const Ptr<IapTransactionItem> granted =
        As<IapTransactionItem>(player.FindOrAddItem(ZarvoConstants::IAP_TRANSACTION_ID));
    granted->TryFulfillTransaction(validatingProduct->id, validatingReceipt->transactionId);
    Make<Loots>(rewards)->AddToPlayer(player, &event);
}

void IapEventManager::Report(ZarvoAnalyticsEvent& event) const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    event.AddParam(Parameter::transactionUISource, EnumName(transactionUISource));
    event.AddParam(Parameter::iapOfferID, validatingProduct->id);
    event.AddParam(Parameter::iapOfferName, validatingProduct->Name());
    if (const std::optional<DateTime> end = OfferEnd(*validatingProduct, player)) {
        constexpr double kSecondsInADay = 86400;
        // Sent as a fraction, not rounded: 36 hours left are 129600 seconds, which gives 1.5 days.
        event.AddParam(Parameter::iapOfferDaysLeft, (*end - NowUtc()).TotalSeconds() / kSecondsInADay);
    }
    event.AddParam(Parameter::transactionCount, IapUtils::GetTransactionCount(player));
    event.AddParam(Parameter::transactionLTVFloat, IapUtils::GetLifeTimeValue(player));
    event.AddParam(Parameter::transactionName, validatingProduct->Name());
    event.AddParam(Parameter::transactionType, "PURCHASE");
    event.AddParam(Parameter::transactionID, validatingReceipt->transactionId);

    AnalyticsPurchase purchase{.iapDescription = validatingProduct,
                               .receipt = validatingReceipt->receiptData.value_or("")};
    // The price comes from the store's own list. If that is not loaded or lacks the SKU, both
    // reports go out without a price.
    if (const PurchasableProduct* listed = IAPManager::Instance()->FindPurchasableProduct(validatingProduct->SkuId())) {
        event.AddSpentRealCurrency(listed->currencyCode, listed->price);
        purchase.localPrice = AnalyticsPurchase::Price{listed->price, listed->currencyCode};
    }
    event.AddTransactionServer();
    event.Send();
    if (AttributionManager* attribution = AttributionManager::Instance()) {
        attribution->LogPurchaseEvent(AttributionEventToken::IAP_Purchase(), nullptr, purchase);
    }
}

// The store gets no confirmation here, so the purchase stays pending there. The product may be
// null, and the next receipt is taken up regardless.
void IapEventManager::OnPurchaseGemsFail(const OptionalText& error) {
    ReportFailure(error, validatingProduct);
    ReceiptValidatedEvent.Fire(false, validatingProduct);
    ValidateNextReceiptInQueue();
}

void IapEventManager::OnPurchaseCancelled(const std::string& /*skuId*/, const std::string& /*message*/) {
    // A cancelled purchase is only counted. It has no receipt, so the queue is left alone and the
    // game gets no failure notice.
    ZarvoAnalyticsEvent(AnalyticsEventName::transactionCancel, MainController::GetLocalPlayer()).Send();
}

void IapEventManager::OnPurchaseFailed(const std::string& skuId, const std::string& message) {
    // The store failed before there was a receipt, so validation is not involved.
    ReportFailure(message, IapDatabase::Instance().FindIapDescription(skuId));
}

void IapEventManager::OnRequestPurchasableProductsFailed(const std::string& error) {
    // Only logs the error. IAPManager listens to the same event and clears its loading flag.
    LogglyRequest::Send("OnRequestPurchasableProductsFailed: " + error, LogglyRequestType::IapPayment);
}
