/*
 * Works out what a price in ingredients leaves the player short of, sells the shortfall for cash,
 * and sorts prices by the kinds of ingredient in them. The purchase functions build on
 * GetMissingIngredientsFromCost, which turns a cost group into a map of items and counts that can
 * be priced, shown in a dialog or bought. The shortfall is worked out afresh on each call, so a
 * dialog that stays open still buys by the player's stock at the moment of purchase. The thought
 * functions find ingredients that a payment would use up, and must run while the player still owns
 * them.
 */
#include "game/production/ingredients/IngredientUtils.h"

#include <algorithm>

#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/server/journal/ValidationManager.h"
#include "game/ui/dialogs/NotEnoughProductsMenu.h"

namespace IngredientUtils {

namespace {

using Parameter = AnalyticsEventParameter;

// Costs of other types are dropped here, so the sums and searches built on this list see item
// costs alone.
std::vector<Ptr<ItemCostDescription>> ItemCostsOf(const Costs& costs) {
    return DescriptionsOf<ItemCostDescription>(costs);
}

// The kind to look for comes in as a member function pointer, which lets the three public checks
// share one search. A price without ingredients gives false.
bool AnyIngredient(const Costs& costs, bool (IngredientItemDescription::*test)() const) {
    return std::ranges::any_of(GetIngredientItemsInCosts(costs),
                               [test](const IngredientItemDescription* ingredient) { return (ingredient->*test)(); });
}

}  // namespace

ItemCounts GetMissingIngredientsFromCost(const CostGroupDescription& costGroup, LocalPlayer& player) {
    ItemCounts missing;
    for (const ItemCostDescription* cost : ItemCostsOf(costGroup.costs)) {
        // Items the player has enough of stay out of the map, so an empty map means nothing is
        // missing. The description is tested as well because it becomes the key, and later code
        // calls methods on it.
        if (const int count = cost->GetMissingAmount(player); count > 0 && cost->GetItemDescription()) {
            missing.Set(cost->GetItemDescription(), count);
        }
    }
    return missing;
}

// Sums amounts over the whole price and not per item: lacking 4 of 10 of one item and 0 of 10 of
// another gives 4 / 20 = 0.2.
float GetMissingIngredientsRatioFromCost(const CostGroupDescription& costGroup, LocalPlayer& player) {
    float missing = 0;
    float needed = 0;
    for (const ItemCostDescription* cost : ItemCostsOf(costGroup.costs)) {
        // The floor of 0 keeps a surplus of one item from hiding a shortage of another.
        missing += static_cast<float>(std::max(cost->GetMissingAmount(player), 0));
        needed += static_cast<float>(cost->amount);
    }
    // A price without item costs needs 0, and the test avoids dividing by it.
    return needed > 0 ? missing / needed : 0;
}

int GetMissingIngredientCashCostFromCost(const CostGroupDescription& costGroup, LocalPlayer& player) {
    return GetCashCostFromItemDescriptions(GetMissingIngredientsFromCost(costGroup, player));
}

// Three items at 5 and two at 10 come to 35. An empty map costs 0.
int GetCashCostFromItemDescriptions(const ItemCounts& itemCounts) {
    int cash = 0;
    for (const auto& [item, count] : itemCounts) {
        cash += item->GetCashCost() * count;
    }
    return cash;
}

// For callers with no use for the summary event: it is built as usual and dropped unsent.
bool TryBuyMissingIngredientsFromCost(const CostGroupDescription& costGroup, LocalPlayer& player,
                                      GemSpendAnalyticsEvent& gemSpendEvent, bool validation) {
    Ptr<ZarvoAnalyticsEvent> aggregateEvent;
    return TryBuyMissingIngredientsFromCost(costGroup, player, gemSpendEvent, validation, aggregateEvent);
}

bool TryBuyMissingIngredientsFromCost(const CostGroupDescription& costGroup, LocalPlayer& player,
                                      GemSpendAnalyticsEvent& gemSpendEvent, bool validation,
                                      Ptr<ZarvoAnalyticsEvent>& aggregateEvent) {
    // Cleared first, so that a caller who passes in an old event gets null back when the cash is
    // too little.
    aggregateEvent = nullptr;
    const ItemCounts missing = GetMissingIngredientsFromCost(costGroup, player);
    // The whole sum is checked before the first purchase, so too little cash buys nothing at all.
    if (!player.CanAffordCash(GetCashCostFromItemDescriptions(missing))) {
        return false;
    }
    // From here on the caller gets an event, even if some purchases are refused. It isn't sent
    // here; that is left to the caller.
    aggregateEvent = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::CashSpend_Ingredient, &player);
    aggregateEvent->AddParam(Parameter::_Category_or_Source, EnumName(gemSpendEvent.GameAction()));

    int kindsBought = 0;
    for (const auto& [item, count] : missing) {
        // An empty result means that this item was refused. The loop goes on with the remaining
        // items, and a refused one is neither counted, reported nor journaled.
        if (player.PurchaseItems(item, count, &gemSpendEvent).empty()) {
            continue;
        }
        ++kindsBought;
        gemSpendEvent.AddSpentItem(item, count);
        for (Parameter spent : {Parameter::value, Parameter::Spend_Cash_Bought, Parameter::Spend_Cash_Promo}) {
            aggregateEvent->IncrementParamFrom(spent, gemSpendEvent);
        }
        if (validation) {
            ValidationManager::Instance()->PurchaseStackableItems(item->id, count);
        }
    }
    // With three kinds missing and two bought, the gem event still goes out for those two, but the
    // result is false. With nothing missing, 0 equals 0 and the purchase counts as complete.
    const bool boughtAll = kindsBought == missing.Size();
    if (boughtAll || kindsBought > 0) {
        gemSpendEvent.Send();
    }
    return boughtAll;
}

// True means that the dialog was opened, not that anything was bought. The outcome arrives later
// through onBought, which is called only when everything missing was bought; a partial purchase
// doesn't reach it.
bool TryShowBuyMissingIngredientsFromCost(Ptr<CostGroupDescription> costGroup, LocalPlayer& player, MenuBase* prevMenu,
                                          Ptr<GemSpendAnalyticsEvent> gemSpendEvent, BoughtCallback onBought,
                                          bool validation) {
    const ItemCounts missing = GetMissingIngredientsFromCost(*costGroup, player);
    if (missing.IsEmpty()) {
        return false;
    }
    // The callback runs after this function has returned, so it captures copies of the handles.
    // The player comes in as a plain reference and is wrapped in a Ref, because a default capture
    // would try to copy the player itself.
    NotEnoughProductsMenu::Create(missing, prevMenu, [=, buyer = Ref<LocalPlayer>(&player)] {
        Ptr<ZarvoAnalyticsEvent> aggregateEvent;
        if (TryBuyMissingIngredientsFromCost(*costGroup, *buyer, *gemSpendEvent, validation, aggregateEvent) &&
            onBought) {
            onBought(aggregateEvent);
        }
    });
    return true;
}

Ingredients GetIngredientItemsInCosts(const Costs& costs) {
    Ingredients ingredients;
    for (const ItemCostDescription* cost : ItemCostsOf(costs)) {
        // Item costs that aren't ingredients fail the cast and are skipped. An ingredient listed
        // in two costs appears twice.
        if (auto* ingredient = As<IngredientItemDescription>(cost->GetItemDescription())) {
            ingredients.push_back(ingredient);
        }
    }
    return ingredients;
}

bool HasSocialProductInCosts(const Costs& costs) {
    return AnyIngredient(costs, &IngredientItemDescription::IsSocialProduct);
}

bool HasProductInCosts(const Costs& costs) {
    return AnyIngredient(costs, &IngredientItemDescription::IsProduct);
}

bool HasCollectibleInCosts(const Costs& costs) {
    return AnyIngredient(costs, &IngredientItemDescription::IsCollectible);
}

// The order of the tests decides for mixed prices: social items win over products, and products
// over collectibles. A price with both a social item and a product gets the social text.
std::string GetBuyMissingItemsTextId(const Costs& costs) {
    if (HasSocialProductInCosts(costs)) {
        return "BuyMissingSocialCollectibles";
    }
    if (HasProductInCosts(costs)) {
        return "BuyMissingProducts";
    }
    return HasCollectibleInCosts(costs) ? "BuyMissingCollectibles" : "BuyMissingIngredients";
}

Ptr<ItemCostDescription> GetAffordableItemCost(LocalPlayer& player, ItemDescription* itemDescription,
                                               int maxItemCount) {
    // Owning 5 with a limit of 3 gives a cost of 3. Owning none, or a limit below 1, gives null
    // instead of a cost of nothing.
    const int amount = std::min(player.GetItemCount(itemDescription->id), maxItemCount);
    return amount < 1 ? nullptr : Make<ItemCostDescription>(itemDescription, amount);
}

bool IsThoughtIngredient(const IngredientItemDescription& ingredient) {
    return ThoughtDatabase::Instance().FindThoughtDescription(&ingredient) != nullptr;
}

bool IsIngredientInThoughtSlot(const IngredientItemDescription& ingredient,
                               const std::vector<ThoughtSlotsItem*>& thoughtSlotsItems) {
    return std::ranges::any_of(thoughtSlotsItems,
                               [&](ThoughtSlotsItem* slots) { return slots->ContainsItem(&ingredient); });
}

// An ingredient qualifies when the price takes at least all that is owned: owning 2 at a price of
// 2 does, owning 3 at a price of 2 doesn't. After payment the owned count would have changed and
// the test would no longer hold.
Ingredients GetLastThoughtIngredients(LocalPlayer& player, const CostGroupDescription& costGroup) {
    const std::vector<ThoughtSlotsItem*> slots = player.FindAllItemsWithType<ThoughtSlotsItem>();
    Ingredients last;
    for (const ItemCostDescription* cost : ItemCostsOf(costGroup.costs)) {
        auto* ingredient = As<IngredientItemDescription>(cost->GetItemDescription());
        const int owned = cost->GetAmountOwned(player);
        if (ingredient && owned > 0 && cost->amount >= owned && IsThoughtIngredient(*ingredient) &&
            !IsIngredientInThoughtSlot(*ingredient, slots)) {
            last.push_back(ingredient);
        }
    }
    return last;
}

// Sends one event for each ingredient, so an empty list sends nothing.
void SendLastThoughtAnalyticsEvents(LocalPlayer& player, const Ingredients& ingredients) {
    for (const IngredientItemDescription* ingredient : ingredients) {
        ZarvoAnalyticsEvent event(AnalyticsEventName::lastThoughtUsed, &player);
        event.AddParam(Parameter::collectibleName, ingredient->Name());
        event.Send();
    }
}

}  // namespace IngredientUtils
