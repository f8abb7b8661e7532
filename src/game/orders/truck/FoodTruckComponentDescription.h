#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "game/items/ItemComponentDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"

/// The pool of templates that a truck's orders are drawn from.
NAMED_ENUM(FoodTruckOrderDifficultyType, NEWBIE, EASY, MEDIUM, HARD);

/// One <level> of the food truck.
class FoodTruckLevelDescription : public BuildableBuildingLevelDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    float GetCoinBonusMultiplier() const { return coinBonusPercent / 100; }
    float GetExpBonusMultiplier() const { return xpBonusPercent / 100; }

    /// Over the truck's whole life, before it may be upgraded to this level.
    int ordersCompleted = 0;
    /// In percent, for each new order to be golden.
    float specialTruckChance = 0;
    float coinBonusPercent = 0;
    float xpBonusPercent = 0;
    /// The look during a golden order.
    std::string specialTruckPrefab;
};

/// One <templateDifficulty>: the pool that applies from so many completed orders on.
class FoodTruckTemplateDifficultyDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int ordersCompleted = 0;
    FoodTruckOrderDifficultyType difficultyType = FoodTruckOrderDifficultyType::NEWBIE;
};

/// <foodTruckBuilding>. Levels are listed from 1 without gaps, and difficulties by rising threshold.
class FoodTruckComponentDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    // Each is null when there is none.
    FoodTruckLevelDescription* GetLevelDescription(int level) const;
    FoodTruckLevelDescription* GetPreviousLevelDescription(const FoodTruckLevelDescription& levelDescription) const;
    FoodTruckTemplateDifficultyDescription* GetTemplateDifficulty(int ordersCompleted) const;

    /// The look while the truck is away. It holds a FoodTruckSign.
    std::string secondaryPrefab;
    int firstUpgradeScriptId = 0;
    /// After so many replaced orders the next one is golden for sure.
    int specialTruckSequentialOrderCount = 0;
    std::vector<Ptr<FoodTruckTemplateDifficultyDescription>> templateDifficulties;
    std::vector<Ptr<FoodTruckLevelDescription>> levels;
};
