/*
 * Turns production events into achievement progress. Each achievement starts and stops listening
 * to one event, and its handler checks the event against the achievement's description before it
 * reports anything. Most handlers add one for each event that fits, while the one for mastered
 * products counts the player's products anew. RegisterProductionAchievements ties the XML tags to
 * the description types that hold the wanted categories, levels and storages.
 */
#include "game/production/quests/ProductionAchievements.h"

#include <algorithm>

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItem.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

/// Dishes, that is, and no event goods or tools.
bool IsKeptWithDishes(const ProductItem& product) {
    // A product without an ingredient item belongs to no storage and is not counted.
    const IngredientItemDescription* ingredient = product.productDescription->GetIngredientItemDescription();
    return ingredient && ingredient->storageId == ZarvoConstants::PRODUCT_STORAGE_ID;
}

// Returns the level's own number and not its index in the product's list. A product without a
// level counts as 0, below each level from 1 up.
int MasteryLevelOf(const ProductItem& product) {
    const ProductLevelDescription* level = product.LevelDescription();
    return level ? level->Level() : 0;
}

}  // namespace

namespace Achievements {

void ClaimProductAchievement::RegisterListeners() {
    Listen<ClaimProductAchievement>(&GameEventManager::ProductClaimedEvent, &ClaimProductAchievement::OnProductClaimed);
}

// Has to name the same event as RegisterListeners, or the handler would stay attached.
void ClaimProductAchievement::RemoveListeners() {
    StopListening(&GameEventManager::ProductClaimedEvent);
}

// What was claimed plays no part; only the category of the building it came from is compared. A
// missing building, item or description means that nothing is counted.
void ClaimProductAchievement::OnProductClaimed(Item::FoodBuildingComponent* building,
                                               FoodBuildingCompletedProduct* /*product*/) {
    const Item::BuildingItem* kitchen = building ? building->GetBuildingItem() : nullptr;
    const BuildingItemDescription* kitchenDescription = kitchen ? kitchen->GetBuildingItemDescription() : nullptr;
    // The cast is unchecked, so this achievement must be paired with a description derived from
    // CategoryAchievementDescription.
    const auto& wanted = static_cast<const CategoryAchievementDescription&>(*description);
    if (kitchenDescription && wanted.Counts(kitchenDescription->category)) {
        Count();
    }
}

void EarnMasteryLevelAchievement::RegisterListeners() {
    Listen<EarnMasteryLevelAchievement>(&GameEventManager::MasteryLevelEarnedEvent,
                                        &EarnMasteryLevelAchievement::OnMasteryLevelEarned);
}

void EarnMasteryLevelAchievement::RemoveListeners() {
    StopListening(&GameEventManager::MasteryLevelEarnedEvent);
}

// Adds one for each level earned, so one dish raised by three levels counts three times.
void EarnMasteryLevelAchievement::OnMasteryLevelEarned(ProductItem* product) {
    if (product && IsKeptWithDishes(*product)) {
        Count();
    }
}

void MasterProductAchievement::RegisterListeners() {
    Listen<MasterProductAchievement>(&GameEventManager::MasteryLevelEarnedEvent,
                                     &MasterProductAchievement::OnMasteryLevelEarned);
}

void MasterProductAchievement::RemoveListeners() {
    StopListening(&GameEventManager::MasteryLevelEarnedEvent);
}

// Uses the event only as a sign to count again. Products kept outside the dish storage cannot
// change the total, so they are turned away before the search through the player's items.
void MasterProductAchievement::OnMasteryLevelEarned(ProductItem* product) {
    const LocalPlayer* owner = Owner();
    if (!product || !owner || !IsKeptWithDishes(*product)) {
        return;
    }
    const int level = static_cast<const MasterProductAchievementDescription&>(*description).level;
    const std::vector<ProductItem*> products = owner->FindAllItemsWithType<ProductItem>();
    // With a wanted level of 3, dishes at levels 2, 3 and 5 give 2. The storage check is repeated
    // here because the list holds all of the player's products, not only dishes.
    const auto mastered = std::ranges::count_if(products, [level](const ProductItem* each) {
        return IsKeptWithDishes(*each) && MasteryLevelOf(*each) >= level;
    });
    // Reports the whole total and not an increase, so a dish that climbs further past the wanted
    // level is not counted twice.
    TryReportProgress(static_cast<int>(mastered));
}

void UpgradeStorageAchievement::RegisterListeners() {
    Listen<UpgradeStorageAchievement>(&GameEventManager::IngredientStorageUpgradedEvent,
                                      &UpgradeStorageAchievement::OnStorageUpgraded);
}

void UpgradeStorageAchievement::RemoveListeners() {
    StopListening(&GameEventManager::IngredientStorageUpgradedEvent);
}

// Adds one for each upgrade of the wanted storage; upgrades of other storages are ignored.
void UpgradeStorageAchievement::OnStorageUpgraded(Item::IngredientStorage* storage) {
    const int storageId = static_cast<const UpgradeStorageAchievementDescription&>(*description).storageId;
    if (storage && storage->description->id == storageId) {
        Count();
    }
}

}  // namespace Achievements

// The base class reads the shared attributes first, then this adds the level that a dish must
// reach to count as mastered.
void MasterProductAchievementDescription::DeclareFields(XmlFields& fields) {
    AchievementKindDescription::DeclareFields(fields);
    fields.Attribute("level", level);
}

void UpgradeStorageAchievementDescription::DeclareFields(XmlFields& fields) {
    AchievementKindDescription::DeclareFields(fields);
    fields.Attribute("storageId", storageId);
}

// Has to run before achievements with these tags are read, as the mappings tell which description
// type a tag stands for.
void RegisterProductionAchievements() {
    AchievementXmlToTypeMappings::AddMapping<ClaimProductAchievementDescription>("claimProductAchievement");
    AchievementXmlToTypeMappings::AddMapping<EarnMasteryLevelAchievementDescription>("earnMasteryLevelAchievement");
    AchievementXmlToTypeMappings::AddMapping<MasterProductAchievementDescription>("masterProductAchievement");
    AchievementXmlToTypeMappings::AddMapping<UpgradeStorageAchievementDescription>("upgradeStorageAchievement");
    AchievementXmlToTypeMappings::AddMapping<HelpFunctionalBuildingAchievementDescription>(
        "helpFunctionalBuildingAchievement");
    AchievementXmlToTypeMappings::AddMapping<UpgradeFunctionalBuildingAchievementDescription>(
        "upgradeFunctionalBuildingAchievement");
}
