#pragma once

#include "game/quests/achievements/AchievementKinds.h"

class FoodBuildingCompletedProduct;
class ProductItem;

namespace Item {
class FoodBuildingComponent;
class IngredientStorage;
}  // namespace Item

namespace Achievements {

/// Counts the dishes taken from kitchens of its category.
class ClaimProductAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnProductClaimed(Item::FoodBuildingComponent* building, FoodBuildingCompletedProduct* product);
};

/// Counts the stars earned on dishes.
class EarnMasteryLevelAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnMasteryLevelEarned(ProductItem* product);
};

/// Counts the dishes mastered up to its level, recounting them all at each star, so that those mastered before it
/// began are counted too.
class MasterProductAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnMasteryLevelEarned(ProductItem* product);
};

/// Counts the upgrades of one storage.
class UpgradeStorageAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnStorageUpgraded(Item::IngredientStorage* storage);
};

class HelpFunctionalBuildingAchievement : public CountingAchievement<&GameEventManager::FunctionalBuildingHelpedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

class UpgradeFunctionalBuildingAchievement
    : public CountingAchievement<&GameEventManager::FunctionalBuildingLevelUpEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

}  // namespace Achievements

/// Without a "category", only kitchens count.
class ClaimProductAchievementDescription
    : public AchievementKindDescription<Achievements::ClaimProductAchievement, CategoryAchievementDescription> {
public:
    ClaimProductAchievementDescription() : AchievementKindDescription(ItemCategory::Workstation) {}
};

class EarnMasteryLevelAchievementDescription
    : public AchievementKindDescription<Achievements::EarnMasteryLevelAchievement> {};

class MasterProductAchievementDescription : public AchievementKindDescription<Achievements::MasterProductAchievement> {
public:
    void DeclareFields(XmlFields& fields) override;

    /// The mastery level that counts a dish as mastered.
    int level = 0;
};

class UpgradeStorageAchievementDescription
    : public AchievementKindDescription<Achievements::UpgradeStorageAchievement> {
public:
    void DeclareFields(XmlFields& fields) override;

    int storageId = 0;
};

class HelpFunctionalBuildingAchievementDescription
    : public AchievementKindDescription<Achievements::HelpFunctionalBuildingAchievement> {};
class UpgradeFunctionalBuildingAchievementDescription
    : public AchievementKindDescription<Achievements::UpgradeFunctionalBuildingAchievement> {};

void RegisterProductionAchievements();
