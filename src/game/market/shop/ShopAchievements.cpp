/*
 * Advances achievements when the player buys buildings. Each achievement listens to purchase
 * events between RegisterListeners and RemoveListeners, filters what was bought and calls Count.
 * Two of them take their categories from their description; the decor one uses a fixed list and
 * hears single purchases as well. RegisterShopAchievements maps the descriptions to the XML names.
 */
#include "game/market/shop/ShopAchievements.h"

#include <algorithm>
#include <array>

#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

constexpr auto kDecorCategories =
    std::to_array({ItemCategory::Indoor, ItemCategory::Outdoor, ItemCategory::Premium, ItemCategory::Construction});

// Passes null through, so the handlers need one check for both a missing building and a missing
// description.
const BuildingItemDescription* DescriptionOf(const Item::BuildingItem* building) {
    return building ? building->GetBuildingItemDescription() : nullptr;
}

}  // namespace

namespace Achievements {

void BuyBuildingAchievement::RegisterListeners() {
    Listen<BuyBuildingAchievement>(&GameEventManager::BuildingItemPurchasedEvent,
                                   &BuyBuildingAchievement::OnBuildingItemPurchased);
}

void BuyBuildingAchievement::RemoveListeners() {
    StopListening(&GameEventManager::BuildingItemPurchasedEvent);
}

void BuyBuildingAchievement::OnBuildingItemPurchased(Item::BuildingItem* building) {
    const BuildingItemDescription* bought = DescriptionOf(building);
    // The cast is unchecked: this achievement must be created with a
    // CategoryAchievementDescription.
    if (bought && static_cast<const CategoryAchievementDescription&>(*description).Counts(bought->category)) {
        Count();
    }
}

void BuyBuildingSpendCoinAchievement::RegisterListeners() {
    Listen<BuyBuildingSpendCoinAchievement>(&GameEventManager::BuildingItemPurchasedEvent,
                                            &BuyBuildingSpendCoinAchievement::OnBuildingItemPurchased);
}

void BuyBuildingSpendCoinAchievement::RemoveListeners() {
    StopListening(&GameEventManager::BuildingItemPurchasedEvent);
}

void BuyBuildingSpendCoinAchievement::OnBuildingItemPurchased(Item::BuildingItem* building) {
    const BuildingItemDescription* bought = DescriptionOf(building);
    if (bought && static_cast<const CategoryAchievementDescription&>(*description).Counts(bought->category)) {
        // Adds the price and not one per purchase: a building that costs 50 coins moves the
        // progress by 50. The price is read from the description, as the event carries only the
        // building.
        Count(bought->GetCoinCost());
    }
}

void BuyDecorSpendCoinAchievement::RegisterListeners() {
    Listen<BuyDecorSpendCoinAchievement>(&GameEventManager::BuildingItemPurchasedEvent,
                                         &BuyDecorSpendCoinAchievement::OnBuildingItemPurchased);
    Listen<BuyDecorSpendCoinAchievement>(&GameEventManager::SinglePurchaseBuildingItemPurchasedEvent,
                                         &BuyDecorSpendCoinAchievement::OnSinglePurchaseItemPurchased);
}

// Must name the same events as RegisterListeners, or a handler would stay attached.
void BuyDecorSpendCoinAchievement::RemoveListeners() {
    StopListening(&GameEventManager::BuildingItemPurchasedEvent);
    StopListening(&GameEventManager::SinglePurchaseBuildingItemPurchasedEvent);
}

void BuyDecorSpendCoinAchievement::OnBuildingItemPurchased(Item::BuildingItem* building) {
    const BuildingItemDescription* bought = DescriptionOf(building);
    // No cast is needed here, since the categories are fixed in kDecorCategories.
    if (bought && std::ranges::count(kDecorCategories, bought->category) > 0) {
        Count(bought->GetCoinCost());
    }
}

// Counts without looking at a category, so a single purchase adds its coin cost whatever its kind.
void BuyDecorSpendCoinAchievement::OnSinglePurchaseItemPurchased(Item::BaseItem* item) {
    if (item) {
        Count(item->description->GetCoinCost());
    }
}

}  // namespace Achievements

void RegisterShopAchievements() {
    AchievementXmlToTypeMappings::AddMapping<BuyBuildingAchievementDescription>("buyBuildingAchievement");
    AchievementXmlToTypeMappings::AddMapping<BuyBuildingSpendCoinAchievementDescription>(
        "buyBuildingSpendCoinAchievement");
    AchievementXmlToTypeMappings::AddMapping<BuyDecorSpendCoinAchievementDescription>("buyDecorSpendCoinAchievement");
}
