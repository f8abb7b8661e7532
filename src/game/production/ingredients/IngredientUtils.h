#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/OrderedMap.h"

class CostDescription;
class CostGroupDescription;
class GemSpendAnalyticsEvent;
class IngredientItemDescription;
class ItemCostDescription;
class ItemDescription;
class LocalPlayer;
class MenuBase;
class ThoughtSlotsItem;
class ZarvoAnalyticsEvent;

/// For everything that is paid in ingredients.
namespace IngredientUtils {

using ItemCounts = OrderedMap<Ptr<ItemDescription>, int>;
using Costs = std::vector<Ptr<CostDescription>>;
using Ingredients = std::vector<Ptr<IngredientItemDescription>>;
/// Receives the unsent event that sums the purchase up.
using BoughtCallback = std::function<void(ZarvoAnalyticsEvent*)>;

// What the player lacks. Only item costs count.

ItemCounts GetMissingIngredientsFromCost(const CostGroupDescription& costGroup, LocalPlayer& player);
/// From 0, nothing, to 1, everything.
float GetMissingIngredientsRatioFromCost(const CostGroupDescription& costGroup, LocalPlayer& player);
int GetMissingIngredientCashCostFromCost(const CostGroupDescription& costGroup, LocalPlayer& player);
int GetCashCostFromItemDescriptions(const ItemCounts& itemCounts);

// Buying it for cash. These send the gem event, and with `validation` they journal each purchase.

/// False when the player has too little cash, and also when one of the items was refused after others were bought.
bool TryBuyMissingIngredientsFromCost(const CostGroupDescription& costGroup, LocalPlayer& player,
                                      GemSpendAnalyticsEvent& gemSpendEvent, bool validation);
bool TryBuyMissingIngredientsFromCost(const CostGroupDescription& costGroup, LocalPlayer& player,
                                      GemSpendAnalyticsEvent& gemSpendEvent, bool validation,
                                      Ptr<ZarvoAnalyticsEvent>& aggregateEvent);
/// Offers the purchase in a dialog. False when nothing is missing.
bool TryShowBuyMissingIngredientsFromCost(Ptr<CostGroupDescription> costGroup, LocalPlayer& player, MenuBase* prevMenu,
                                          Ptr<GemSpendAnalyticsEvent> gemSpendEvent, BoughtCallback onBought,
                                          bool validation);

// The kinds of ingredient in a price.

Ingredients GetIngredientItemsInCosts(const Costs& costs);
bool HasSocialProductInCosts(const Costs& costs);
bool HasProductInCosts(const Costs& costs);
bool HasCollectibleInCosts(const Costs& costs);
std::string GetBuyMissingItemsTextId(const Costs& costs);

/// As many as the player owns, up to `maxItemCount`. Null when that is none.
Ptr<ItemCostDescription> GetAffordableItemCost(LocalPlayer& player, ItemDescription* itemDescription, int maxItemCount);

// Thoughts.

bool IsThoughtIngredient(const IngredientItemDescription& ingredient);
bool IsIngredientInThoughtSlot(const IngredientItemDescription& ingredient,
                               const std::vector<ThoughtSlotsItem*>& thoughtSlotsItems);
/// The thoughts that paying would use up while none of them is growing. Ask before paying, and report afterwards.
Ingredients GetLastThoughtIngredients(LocalPlayer& player, const CostGroupDescription& costGroup);
void SendLastThoughtAnalyticsEvents(LocalPlayer& player, const Ingredients& ingredients);

}  // namespace IngredientUtils
