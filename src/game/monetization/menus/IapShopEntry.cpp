/*
 * Shows one product of the store with its rewards, price, expiry and discount, and starts its
 * purchase. SetIap must come first: it stores the product and the base product it is compared
 * with, creates the rewards of both and refreshes everything. Prices may arrive later, so an
 * enabled entry listens for the store's product list and then refreshes its price and the discount
 * that depends on it. A click hands the product and a copy of its rewards to PurchaseInProgress,
 * which follows the purchase to its end.
 */
#include "game/monetization/menus/IapShopEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/Sound.h"
#include "engine/base/PerRun.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemDiscountDescription.h"
#include "game/items/rewards/LootValueReward.h"
#include "game/market/shop/ShowShopItemCategoriesMenu.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/purchases/IAPManager.h"
#include "game/monetization/purchases/IapEventManager.h"
#include "game/ui/dialogs/InfoAlert.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

namespace Localization = Utils::LocalizationUtils;

/// Keeps the loading menu up until a purchase ends. It is apart from the entry, since the panels rebuild or close, and
/// so destroy their entries, as soon as they hear of a success.
class PurchaseInProgress : public Managed {
public:
    // The rewards are taken by value, so they do not depend on the entry that was clicked.
    static void Begin(IAPDescription* product, LootRewards rewards, Sound* buySound) {
        const auto purchase = Make<PurchaseInProgress>();
        // This slot holds the purchase once Begin returns and its local pointer is gone.
        PerRun<Current>().purchase = purchase;
        purchase->rewards = std::move(rewards);
        purchase->buySound = buySound;
        PurchaseManager& store = IAPManager::GetPurchaseManager();
        store.purchaseFailed.Subscribe(purchase.Get(), &PurchaseInProgress::OnFailed);
        store.purchaseCancelled.Subscribe(purchase.Get(), &PurchaseInProgress::OnCancelled);
        IapEventManager::Instance()->ReceiptValidatedEvent.Subscribe(purchase.Get(), &PurchaseInProgress::OnValidated);
        Menus::loadingMenu->Show(Localization::Get("LoadingPurchasing"));
        // Comes last, so that an outcome reported during the call finds the handlers subscribed
        // and the loading menu open to be hidden.
        IAPManager::Instance()->PurchaseProduct(product);
    }

private:
    struct Current {
        Ptr<PurchaseInProgress> purchase;
    };

    // Each outcome passes through here. Unsubscribing from all three events keeps this purchase
    // from reacting to the outcome of a later one.
    void End(bool showsError) {
        IAPManager::GetPurchaseManager().purchaseFailed.UnsubscribeAll(this);
        IAPManager::GetPurchaseManager().purchaseCancelled.UnsubscribeAll(this);
        IapEventManager::Instance()->ReceiptValidatedEvent.UnsubscribeAll(this);
        PerRun<Current>().purchase = nullptr;
        Menus::loadingMenu->Hide();
        if (showsError) {
            Menus::infoAlert->Show(Localization::Get("InAppPurchaseError"), Localization::Get("OK"));
        }
    }

    void OnFailed(const std::string& /*skuId*/, const std::string& /*message*/) { End(true); }
    // The player backed out himself, so the menu closes without an error.
    void OnCancelled(const std::string& /*skuId*/, const std::string& /*message*/) { End(false); }

    // A purchase succeeds only when its receipt is validated, not when the store accepts it. A
    // rejected receipt shows the same error as a failed purchase.
    void OnValidated(bool success, IAPDescription* /*product*/) {
        End(!success);
        if (!success) {
            return;
        }
        Utils::AudioUtils::PlayOneShot(buySound, AudioChannelType::UI_Menu);
        // The shop categories for the new rewards are offered only while the player is looking at
        // his own game.
        if (MainController::GetCurrentlyViewedPlayer()->IsLocal()) {
            ShowShopItemCategoriesMenu::TryCreate(rewards);
        }
    }

    LootRewards rewards;
    Ptr<Sound> buySound;
};

}  // namespace

void IapShopEntry::DeclareFields(Fields& fields) {
    fields.Add("buyAudioClip", buyAudioClip);
    fields.Add("priceLabel", priceLabel);
    fields.Add("rewardLabels", rewardLabels);
    fields.Add("rewardIconContainers", rewardIconContainers);
    fields.Add("loadingAnimation", loadingAnimation);
    fields.Add("nameLabel", nameLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("descriptionPanel", descriptionPanel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("expiryTimeLabel", expiryTimeLabel);
    fields.Add("expiryTimePanel", expiryTimePanel);
    fields.Add("discountLabel", discountLabel);
    fields.Add("discountPanel", discountPanel);
    fields.Operation("OnBuy", &IapShopEntry::OnClick);
}

void IapShopEntry::OnEnabled() {
    IAPManager::GetPurchaseManager().purchasableProductsReceived.Subscribe(this, &IapShopEntry::OnProductsReceived);
}

void IapShopEntry::OnDisabled() {
    IAPManager::GetPurchaseManager().purchasableProductsReceived.UnsubscribeAll(this);
}

void IapShopEntry::OnProductsReceived(const std::vector<PurchasableProduct>& /*products*/) {
    // The list can arrive while the entry is enabled but has no product yet.
    if (iapDescription) {
        RefreshPrice();
    }
}

// The description must not be null, but the base may be: the entry then shows no discount.
void IapShopEntry::SetIap(IAPDescription* description, IAPDescription* base, bool hidesDiscountIfSpender) {
    iapDescription = description;
    baseIapDescription = base;
    hideDiscountIfSpender = hidesDiscountIfSpender;
    rewards = description->CreateRewards();
    baseRewards = base ? base->CreateRewards() : LootRewards();
    Refresh();
}

void IapShopEntry::Refresh() {
    Object()->SetName(iapDescription->Name());
    MenuUtils::SetText(nameLabel, Localization::Get(iapDescription->Name()));
    SetBanner(Localization::Get(iapDescription->DescriptionText()));
    // The shortest list sets the limit. Three rewards with two labels and two containers show the
    // first two rewards.
    for (std::size_t i = 0; i < std::min({rewards.size(), rewardLabels.size(), rewardIconContainers.size()}); ++i) {
        MenuUtils::SetLootReward(rewards[i], rewardIconContainers[i], rewardLabels[i]);
    }
    if (iconContainer) {
        MenuUtils::Clear(iconContainer);
        MenuUtils::SetUILayer(iapDescription->CreateIcon(iconContainer));
    }
    RefreshExpiry();
    RefreshPrice();
}

void IapShopEntry::SetBanner(const std::string& text) {
    MenuUtils::SetText(descriptionLabel, text);
    MenuUtils::SetActive(descriptionPanel, !text.empty());
}

// The remaining time is worked out once per Refresh and does not count down by itself. The panel
// is hidden for a product without a discount.
void IapShopEntry::RefreshExpiry() {
    MenuUtils::SetActive(expiryTimePanel, iapDescription->IsDiscounted());
    if (iapDescription->IsDiscounted() && expiryTimeLabel) {
        const float seconds = iapDescription->GetItemDiscountDescription()->GetTimeToExpire(NowUtc());
        // The replacement has to be in place before the text that uses it is fetched.
        Localization::SetTempReplacementText(
            "time", Utils::TimeUtils::GetTimeStringInDaysOrHoursOrMinutes(seconds, Utils::TimeUnitStringFormat::Short));
        expiryTimeLabel->SetText(Localization::Get("ExpiresInTime"));
    }
}

// Until the store knows the product and its formatted price, the loading animation stands in for
// the price. Both widgets are used directly, so a template must supply priceLabel and
// loadingAnimation.
void IapShopEntry::RefreshPrice() {
    const PurchasableProduct* product = IAPManager::Instance()->FindPurchasableProduct(iapDescription->SkuId());
    const bool hasPrice = product && !product->formattedPrice.empty();
    priceLabel->SetActive(hasPrice);
    priceLabel->SetPlainText(hasPrice ? product->formattedPrice : "");
    loadingAnimation->SetActive(!hasPrice);
    // The discount compares store prices, so it can only be worked out once they are known and is
    // redone with them.
    RefreshDiscount();
}

void IapShopEntry::RefreshDiscount() {
    const int discount = GetDiscountAmount();
    const bool isHidden = hideDiscountIfSpender && IapUtils::IsSpender(MainController::GetLocalPlayer());
    const bool showsDiscount = discount >= MIN_DISCOUNT_AMOUNT && !isHidden;
    MenuUtils::SetActive(discountPanel, showsDiscount);
    if (showsDiscount && discountLabel) {
        Localization::SetTempReplacementText("amount", discount);
        discountLabel->SetText(Localization::Get("IapMenuDiscountLabel"));
    }
}

// Gives 0 whenever there is nothing to compare: no base, the base product itself, a price not yet
// received, or a first reward that is not a LootValueReward.
int IapShopEntry::GetDiscountAmount() const {
    if (!baseIapDescription || baseIapDescription == iapDescription || rewards.empty()) {
        return 0;
    }
    const PurchasableProduct* product = IAPManager::Instance()->FindPurchasableProduct(iapDescription->SkuId());
    const PurchasableProduct* base = IAPManager::Instance()->FindPurchasableProduct(baseIapDescription->SkuId());
    const auto* reward = As<LootValueReward>(rewards.front());
    if (!product || !base || !reward) {
        return 0;
    }
    for (const LootReward* baseReward : baseRewards) {
        // Amounts compare only within one kind of reward, so the exact runtime types must match.
        // The base's first reward of that type is used.
        if (typeid(*baseReward) == typeid(*reward)) {
            return GetDiscountAmount(static_cast<float>(reward->amount), product->price,
                                     static_cast<float>(baseReward->GetCount()), base->price);
        }
    }
    return 0;
}

// Tells how many percent more the product gives than the same money would buy at the base's rate.
// If the base gives 100 for 1, a price of 5 should buy 500, so 750 gives (750 / 500 - 1) * 100 =
// 50. A worse deal comes out negative: 250 gives -50.
int IapShopEntry::GetDiscountAmount(float amount, float price, float baseAmount, float basePrice) {
    constexpr float kPercent = 100;
    constexpr float kLimit = 1e9f;
    // Each of these would otherwise lead to a division by zero.
    if (price == 0 || basePrice == 0 || baseAmount == 0) {
        return 0;
    }
    const float percent = (amount / (price * baseAmount / basePrice) - 1) * kPercent;
    // Rounding down avoids overstating the discount. The clamp comes before the cast, because
    // converting a float that does not fit an int is undefined.
    return static_cast<int>(std::clamp(std::floor(percent), -kLimit, kLimit));
}

void IapShopEntry::OnClick() {
    // Clicks are ignored until the store's products have loaded.
    if (IAPManager::Instance()->AreProductsLoaded()) {
        PurchaseInProgress::Begin(iapDescription, rewards, buyAudioClip);
    }
}
