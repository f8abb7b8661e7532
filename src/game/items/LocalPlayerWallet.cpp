// The player's currencies, purchases and pending rewards.

#include <algorithm>

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/utils/MathUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/Stackable.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootContext.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/server/journal/ActionInProgress.h"
#include "game/server/journal/ValidationManager.h"
#include "game/world/catalogue/ShopItemDescription.h"

using Item::BaseItem;
using Utils::MathUtils::SafeAddIntValue;

int LocalPlayer::CurrencyCount(int itemId) {
    // Even reading a balance may add the missing item, which is why the currency getters are not
    // const. An item that is unknown to the game data or has no stack reads as 0.
    const BaseItem* item = FindOrAddItem(itemId);
    return item && item->GetStackable() ? item->GetItemCount() : 0;
}

void LocalPlayer::SetCurrencyCount(int itemId, int value, const Event<>& updated) {
    // Held by Ptr so that the item and its stack outlive the listeners fired below. Unlike
    // CurrencyCount, this needs the item to exist: following an empty Ptr throws.
    const Ptr<BaseItem> item = FindOrAddItem(itemId);
    const Ptr<Item::Stackable> stack = item->GetStackable();
    // An unchanged count fires nothing, so adding or deducting 0 is silent.
    if (stack->Count() != value) {
        stack->SetCount(value);
        updated.Fire();
    }
}

int LocalPlayer::Coins() {
    return CurrencyCount(ZarvoConstants::COIN_RESOURCE_ID);
}

int LocalPlayer::PromoCash() {
    return CurrencyCount(ZarvoConstants::PROMO_CASH_RESOURCE_ID);
}

int LocalPlayer::PaidCash() {
    return CurrencyCount(ZarvoConstants::PAID_CASH_RESOURCE_ID);
}

int LocalPlayer::Cash() {
    // Read into a local first because either getter may add its item, and the order in which
    // function arguments are evaluated is not fixed.
    const int promoCash = PromoCash();
    return SafeAddIntValue(promoCash, PaidCash());
}

int LocalPlayer::Exp() {
    return CurrencyCount(ZarvoConstants::EXP_RESOURCE_ID);
}

void LocalPlayer::SetCoins(int value) {
    SetCurrencyCount(ZarvoConstants::COIN_RESOURCE_ID, value, CoinsUpdated);
}

void LocalPlayer::SetPromoCash(int value) {
    // Promotional and paid cash share CashUpdated, so listeners cannot tell from the event which
    // of them changed.
    SetCurrencyCount(ZarvoConstants::PROMO_CASH_RESOURCE_ID, value, CashUpdated);
}

void LocalPlayer::SetPaidCash(int value) {
    SetCurrencyCount(ZarvoConstants::PAID_CASH_RESOURCE_ID, value, CashUpdated);
}

void LocalPlayer::SetExp(int value) {
    SetCurrencyCount(ZarvoConstants::EXP_RESOURCE_ID, value, ExpUpdated);
}

void LocalPlayer::AddCoins(int amount) {
    // A negative amount deducts. The other Add methods for currencies and experience work the same
    // way.
    SetCoins(SafeAddIntValue(Coins(), amount));
}

void LocalPlayer::AddPromoCash(int amount) {
    SetPromoCash(SafeAddIntValue(PromoCash(), amount));
}

void LocalPlayer::AddPaidCash(int amount) {
    SetPaidCash(SafeAddIntValue(PaidCash(), amount));
}

void LocalPlayer::AddExp(int amount) {
    SetExp(SafeAddIntValue(Exp(), amount));
}

bool LocalPlayer::CanAffordCoins(int amount) {
    return Coins() >= amount;
}

bool LocalPlayer::CanAffordCash(int amount) {
    return Cash() >= amount;
}

bool LocalPlayer::TryDeductCash(int amount) {
    int promoCashSpent = 0;
    int paidCashSpent = 0;
    return TryDeductCash(amount, promoCashSpent, paidCashSpent);
}

bool LocalPlayer::TryDeductCash(int amount, int& promoCashSpent, int& paidCashSpent) {
    // Cleared before any check, so a refusal reports that nothing was spent.
    promoCashSpent = 0;
    paidCashSpent = 0;
    // The sign check matters: -5 would pass as affordable, become the promotional share and so add
    // 5 cash. An amount of 0 succeeds and changes nothing.
    if (amount < 0 || !CanAffordCash(amount)) {
        return false;
    }
    // With 30 promotional and 50 paid cash, a price of 45 takes 30 here and leaves 15 for paid
    // cash. The check above guarantees that the paid balance covers the rest.
    promoCashSpent = std::min(amount, PromoCash());
    paidCashSpent = amount - promoCashSpent;
    // When both kinds are spent, CashUpdated fires here for the first time, with the paid share
    // still in the balance.
    AddPromoCash(-promoCashSpent);
    if (paidCashSpent > 0) {
        // Set before the deduction, so listeners to its CashUpdated already see the flag.
        SetSpentPaidCash(true);
        AddPaidCash(-paidCashSpent);
    }
    return true;
}

bool LocalPlayer::CanAffordItem(const ItemDescription* description) {
    // The order matters: null is ruled out first, and the cost is not followed for a description
    // that cannot be bought.
    return description && description->IsPurchasable() && description->Cost()->CanAfford(*this);
}

bool LocalPlayer::TryDeductItemCost(const ItemDescription* description, int count, AnalyticsEvent* eventSource) {
    return description && description->IsPurchasable() && count >= 0 &&
           description->Cost()->TryDeductFromPlayer(*this, count, eventSource);
}

bool LocalPlayer::PurchaseItem(BaseItem* item, AnalyticsEvent* eventSource) {
    // The limit is checked before the charge, so an item that is already at its maximum costs
    // nothing. The price covers the item's whole count: a stack of 5 is paid for five times.
    if (!item || IsItemAtMaxCount(item->description) ||
        !TryDeductItemCost(item->description, item->GetItemCount(), eventSource)) {
        return false;
    }
    // An owned stack may absorb the item, so after a success the object that is held can be a
    // different one.
    AddItem(item);
    return true;
}

BaseItem* LocalPlayer::PurchaseItem(ItemDescription* description, AnalyticsEvent* eventSource) {
    const std::vector<BaseItem*> bought = PurchaseItems(description, 1, eventSource);
    return bought.empty() ? nullptr : bought.front();
}

std::vector<BaseItem*> LocalPlayer::PurchaseItems(ItemDescription* description, int count,
                                                  AnalyticsEvent* eventSource) {
    // The charge comes last in the condition and is the only step here that takes anything, so no
    // later check can refuse a purchase that has been paid for.
    if (IsItemAtMaxCount(description) || !TryDeductItemCost(description, count, eventSource)) {
        return {};
    }
    return AddItems(description, count);
}

bool LocalPlayer::RefundItem(BaseItem* item) {
    // An emptied permanent stack is still owned, but has nothing left to give back.
    if (!OwnsItem(item) || item->GetItemCount() == 0 || !item->description->IsPurchasable()) {
        return false;
    }
    // The refund is made while the item is still owned, since removal may release it and its
    // description is reached through it. One unit is given back and one is removed.
    item->description->Cost()->RefundPlayer(*this);
    RemoveItem(item, 1);
    return true;
}

void LocalPlayer::SellItem(BaseItem* item) {
    // Removal doubles as the ownership check: when it fails, no coins are paid and nothing is
    // journalled.
    if (!RemoveItem(item, 1)) {
        return;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::sellDecorItem, this);
    const Ptr<LootReward> coins = Make<LootCoinReward>(item->description->GetSellCoins());
    // Credited directly and not listed as pending, so the HUD has nothing to hold back for a sale.
    coins->AddToPlayer(*this);
    coins->NotifyEarnEvent(*this, &event);
    ValidationManager::Instance()->SellItem(item->Uid());
    // Any item is paid for and journalled above, but the sale event is sent only for those with a
    // shop description, which supplies its parameters.
    if (const auto* shopItem = As<ShopItemDescription>(item->description)) {
        event.AddParam(AnalyticsEventParameter::itemID, shopItem->id);
        event.AddParam(AnalyticsEventParameter::decorName, shopItem->Name());
        event.AddParam(AnalyticsEventParameter::decorCategory, EnumName(shopItem->category));
        event.AddParam(AnalyticsEventParameter::decorSubCategory, EnumName(shopItem->subcategory));
        event.Send();
    }
}

void LocalPlayer::AddPendingLootRewards(const LootRewards& rewards, LootContext* context) {
    const ActionInProgress grant;
    // A listener may apply a reward, or change the caller's list, while these are being credited.
    LootRewards granted = rewards;
    // Nulls are dropped from the copy, so the loops below can follow every pointer and the
    // caller's list stays as it was.
    std::erase(granted, nullptr);
    // All rewards are listed before the first is credited. A listener that runs during the
    // crediting can thus already subtract the whole group as pending.
    for (LootReward* reward : granted) {
        // A reward that is already pending is not listed twice, or the pending totals would count
        // it double.
        if (std::ranges::find(lootRewards, reward, &Ptr<LootReward>::Get) == lootRewards.end()) {
            lootRewards.emplace_back(reward);
        }
    }
    // Without a context of the caller's, one fresh context for this player serves all the rewards.
    // The Ptr keeps it alive through the loop.
    const Ptr<LootContext> receiver = context ? Ptr<LootContext>(context) : Make<LootContext>(*this);
    for (LootReward* reward : granted) {
        reward->AddToPlayer(*receiver);
    }
}

void LocalPlayer::ApplyLootReward(LootReward* reward) {
    // Erased before the event fires, so a listener that sums up the pending rewards no longer
    // finds this one.
    std::erase(lootRewards, reward);
    LootRewardAppliedEvent.Fire(reward);
}

int LocalPlayer::SumPendingCounts(const std::function<bool(LootReward&)>& test) const {
    int sum = 0;
    for (LootReward* reward : lootRewards) {
        if (test(*reward)) {
            // Uses the same guarded addition as the currencies, since the sum of many counts could
            // exceed an int.
            sum = SafeAddIntValue(sum, reward->GetCount());
        }
    }
    return sum;
}

int LocalPlayer::GetTotalValueFromPendingLootRewards(const std::type_info& rewardClass) const {
    // Compares the dynamic class exactly, so a reward of a subclass is left out, whereas the
    // template overload includes it.
    return SumPendingCounts([&](LootReward& reward) { return typeid(reward) == rewardClass; });
}

int LocalPlayer::GetItemCountFromPendingLootRewards(const ItemDescriptionTest& test) const {
    return SumPendingCounts([&](LootReward& reward) {
        const auto* itemReward = As<LootItemReward>(&reward);
        // Rewards of other kinds and item rewards without a description count as no match, so the
        // test is not handed a missing description.
        return itemReward && itemReward->itemDescription && test(*itemReward->itemDescription);
    });
}

// Adds up amounts, not rewards: pending rewards of 3 and 2 of the same item give 5.
int LocalPlayer::GetItemCountFromPendingLootRewards(int itemId) const {
    return GetItemCountFromPendingLootRewards([&](ItemDescription& description) { return description.id == itemId; });
}
