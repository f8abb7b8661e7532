#pragma once

#include "game/quests/achievements/AchievementKinds.h"

namespace Item {
class BuildableBuildingComponent;
}

namespace Achievements {

class CompleteOrderAchievement : public CountingAchievement<&GameEventManager::OrderCompletedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

class CompleteFoodTruckOrderAchievement : public CountingAchievement<&GameEventManager::FoodTruckOrderCompletedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

class CompleteFoodTruckOrderIngredientAchievement
    : public CountingAchievement<&GameEventManager::FoodTruckOrderIngredientCompletedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

/// Counts the lines that the player fills in friends' trucks.
class HelpFoodTruckOrderAchievement : public CountingAchievement<&GameEventManager::FoodTruckOrderHelpedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

/// Counts the upgrades of the food truck, each time one is unwrapped. It watches the truck itself, not the bus, and
/// only while the player owns a truck that is built.
class LevelUpFoodTruckAchievement : public BrindlecupAchievement {
public:
    using BrindlecupAchievement::BrindlecupAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    Item::BuildableBuildingComponent* FindConstruction() const;
    void OnBuildingUnpacked(Item::BuildableBuildingComponent* construction);
};

}  // namespace Achievements

class CompleteOrderAchievementDescription : public AchievementKindDescription<Achievements::CompleteOrderAchievement> {
};
class CompleteFoodTruckOrderAchievementDescription
    : public AchievementKindDescription<Achievements::CompleteFoodTruckOrderAchievement> {};
class CompleteFoodTruckOrderIngredientAchievementDescription
    : public AchievementKindDescription<Achievements::CompleteFoodTruckOrderIngredientAchievement> {};
class HelpFoodTruckOrderAchievementDescription
    : public AchievementKindDescription<Achievements::HelpFoodTruckOrderAchievement> {};
class LevelUpFoodTruckAchievementDescription
    : public AchievementKindDescription<Achievements::LevelUpFoodTruckAchievement> {};

void RegisterOrderAchievements();
