/*
 * Handles a price paid in items of one kind, from loading to payment, refund and the purchase of
 * what is missing. A payment takes the items first and only then reports the spend to analytics
 * and to the game events, so a payment that fails leaves no trace in either. Missing items are
 * bought in two steps: one call works out their price from the item's own cost, and another hands
 * them over and journals them.
 */
#include "game/items/costs/ItemCostDescription.h"

#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/kinds/StickerComponent.h"
#include "game/items/kinds/VoucherItem.h"
#include "game/monetization/menus/NotEnoughResourcesMenu.h"
#include "game/quests/GameEventManager.h"
#include "game/server/journal/ValidationManager.h"

namespace {

/// All or nothing, whether they are one stack or separate items.
bool TryTake(LocalPlayer& player, int descriptionId, int count) {
    // The list is local to this call, so removing items from the player does not disturb the loop
    // below.
    std::vector<Item::BaseItem*> owned = player.FindAllItems(descriptionId);
    // The whole count is checked before anything is removed, since the loop has no way to give
    // items back.
    if (owned.empty() || player.GetItemCount(descriptionId) < count) {
        return false;
    }
    for (Item::BaseItem* item : owned) {
        // With 5 to take from stacks of 3 and 4, the first gives 3 and the second 2. For items
        // after that the share is 0, and they are left alone.
        if (const int share = std::min(count, item->GetItemCount()); share > 0) {
            player.RemoveItem(item, share);
            count -= share;
        }
    }
    return true;
}

void RecordSpend(DeltaDnaAnalyticsEvent& event, LocalPlayer& player, const ItemDescription* item, int count) {
    event.AddSpentItem(item, count);
    // Tokens also get an event of their own, unless the given event is itself a token spend;
    // otherwise the same spend would be recorded twice under that name.
    if (AnalyticsEventUtils::GetDeltaDnaItemType(item) == DeltaDnaItemType::Tokens &&
        event.EventName() != AnalyticsEventName::tokenSpend) {
        ZarvoAnalyticsEvent tokenSpend(AnalyticsEventName::tokenSpend, &player);
        tokenSpend.AddParam(AnalyticsEventParameter::tokenSpendCategory, "Other");
        tokenSpend.AddSpentItem(item, count);
        tokenSpend.Send();
    }
}

}  // namespace

ItemCostDescription::ItemCostDescription(ItemDescription* itemDescription, int amount)
    : AmountCostDescription(amount), descriptionLoader(itemDescription) {}

void ItemCostDescription::DeclareFields(XmlFields& fields) {
    AmountCostDescription::DeclareFields(fields);
    fields.Attribute("itemId", descriptionLoader);
}

int ItemCostDescription::ItemDescriptionId() const {
    return descriptionLoader.DescriptionId();
}

ItemDescription* ItemCostDescription::GetItemDescription() const {
    return descriptionLoader;
}

int ItemCostDescription::GetAmountOwned(LocalPlayer& player) const {
    return player.GetItemCount(ItemDescriptionId());
}

void ItemCostDescription::DeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const {
    // The result is dropped: a player who has too few keeps them all, and the caller is not told.
    TryDeductFromPlayer(player, count, eventSource);
}

bool ItemCostDescription::TryDeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const {
    const int total = Total(count);
    if (!TryTake(player, ItemDescriptionId(), total)) {
        return false;
    }
    // Only this type of event can list the spent items. With another type the payment still stands
    // and the notice below still goes out.
    if (auto* event = As<DeltaDnaAnalyticsEvent>(eventSource)) {
        RecordSpend(*event, player, GetItemDescription(), total);
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyItemSpent(GetItemDescription(), total);
    }
    return true;
}

// Adds the items anew; the reports that were made of the spend are not taken back here.
void ItemCostDescription::RefundPlayer(LocalPlayer& player, int count) const {
    player.AddItems(GetItemDescription(), Total(count));
}

Ptr<CostDescription> ItemCostDescription::CreateMultipliedCost(int multiplier) const {
    const auto multiplied = Make<ItemCostDescription>(*this);
    // Total is asked of this cost, not of the copy, whose amount is being replaced. This cost
    // stays as it was.
    multiplied->amount = Total(multiplier);
    return multiplied;
}

bool ItemCostDescription::SharesBalanceWith(const AmountCostDescription& other) const {
    const auto* itemCost = As<ItemCostDescription>(&other);
    return itemCost && itemCost->ItemDescriptionId() == ItemDescriptionId();
}

Ptr<CostDescription> ItemCostDescription::GetSkipCostWithAmount(LocalPlayer& /*player*/, int missing) const {
    const ItemDescription* item = GetItemDescription();
    const CostGroupDescription* price = item ? item->Cost() : nullptr;
    // The size is checked because GetCost returns the first match and says nothing of the rest, so
    // a price in two currencies would be sold for one of them. A single price of 20 with 3 missing
    // becomes 60. No item, no price, or a single cost that has no amount, such as a wrapper, gives
    // null.
    const auto* only = price && price->costs.size() == 1 ? price->GetCost<AmountCostDescription>() : nullptr;
    return only ? only->CreateMultipliedCost(missing) : nullptr;
}

void ItemCostDescription::OnSkipPurchasedWithAmount(LocalPlayer& player, int purchased) const {
    // The items are added first, because those that do not stack are journalled from the list
    // returned here. A stack needs just its id and the number.
    const std::vector<Item::BaseItem*> added = player.AddItems(GetItemDescription(), purchased);
    if (descriptionLoader->IsStackable()) {
        ValidationManager::Instance()->PurchaseStackableItems(ItemDescriptionId(), purchased);
    } else {
        ValidationManager::Instance()->PurchaseItems(ItemDescriptionId(), purchased, {added.begin(), added.end()});
    }
}

std::string ItemCostDescription::GetDescription(LocalPlayer& /*player*/) const {
    const ItemDescription* item = GetItemDescription();
    // Shows the amount of a single payment, not one multiplied by a count.
    return std::to_string(amount) + " x " + (item ? Utils::LocalizationUtils::Get(item->Name()) : "");
}

SceneObject* ItemCostDescription::CreateIcon(SceneObject* parent) const {
    ItemDescription* item = GetItemDescription();
    return item ? item->CreateIcon(parent) : nullptr;
}

void ItemCostDescription::GotoNotEnoughMenu(MenuBase* prevMenu) const {
    ItemDescription* item = GetItemDescription();
    // Vouchers are tried before stickers, and an item that is neither opens no menu.
    if (As<VoucherItemDescription>(item)) {
        Menus::notEnoughVoucherMenu->Show(prevMenu, ResourceType::Vouchers, std::nullopt);
    } else if (item && item->HasItemComponentDescription<StickerDescription>()) {
        Menus::notEnoughStickerMenu->Show(prevMenu);
    }
}
