#pragma once

#include "game/quests/achievements/AchievementKinds.h"

namespace Item {
class BaseItem;
class BuildingItem;
}  // namespace Item

namespace Achievements {

/// Counts the buildings of its category that are bought and placed.
class BuyBuildingAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnBuildingItemPurchased(Item::BuildingItem* building);
};

/// Adds up the coins paid for buildings of its category.
class BuyBuildingSpendCoinAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnBuildingItemPurchased(Item::BuildingItem* building);
};

/// Adds up the coins paid for decorations, indoors and out, and for whatever the shop sells only once.
class BuyDecorSpendCoinAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnBuildingItemPurchased(Item::BuildingItem* building);
    void OnSinglePurchaseItemPurchased(Item::BaseItem* item);
};

}  // namespace Achievements

class BuyBuildingAchievementDescription
    : public AchievementKindDescription<Achievements::BuyBuildingAchievement, CategoryAchievementDescription> {};
class BuyBuildingSpendCoinAchievementDescription
    : public AchievementKindDescription<Achievements::BuyBuildingSpendCoinAchievement, CategoryAchievementDescription> {
};
class BuyDecorSpendCoinAchievementDescription
    : public AchievementKindDescription<Achievements::BuyDecorSpendCoinAchievement> {};

void RegisterShopAchievements();
