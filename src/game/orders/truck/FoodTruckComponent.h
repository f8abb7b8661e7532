#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "game/items/ItemIconInterface.h"
#include "game/orders/truck/FoodTruckComponentDescription.h"
#include "game/world/buildings/BuildingItemComponent.h"
#include "game/world/buildings/BuildingLookInterface.h"

class FoodTruckOrderItem;

namespace Item {

/// The truck's level, and the counters that decide what its next order is like. The order is an item of its own.
class FoodTruckComponent : public BuildingItemComponent,
                           public ItemIconInterface,
                           public BuildableBuildingLevelsInterface,
                           public BuildingLookInterface {
public:
    explicit FoodTruckComponent(FoodTruckComponentDescription* description);

    // Levels.

    int Level() const { return level; }
    /// Null when the record names a level that the game data lacks.
    FoodTruckLevelDescription* GetLevelDescription() const;
    /// Null at the top.
    FoodTruckLevelDescription* GetNextLevelDescription() const;
    /// Whatever it costs.
    bool CanLevelUp() const;
    /// Pays, puts the truck back into construction, and journals.
    bool TryLevelUp(LocalPlayer& player, DateTime now);
    /// From an upgrade until an order is next replaced.
    bool IsAfterUpgrade() const { return afterUpgrade; }

    // Orders.

    int CompletedOrderCount() const { return completedOrderCount; }
    bool IsFirstOrder() const { return isFirstOrder; }
    /// Null when no threshold has been reached.
    FoodTruckTemplateDifficultyDescription* GetTemplateDifficulty() const;
    /// May be a matter of chance, so ask once for each order.
    bool IsNextOrderSpecialTruck() const;
    void MarkFirstOrder() { isFirstOrder = false; }
    void OnOrderCompleted() { ++completedOrderCount; }
    void OnSubsequentOrderCreated(bool isGolden);

    // Looks.

    std::string GetBuildingPrefab(const FoodTruckOrderItem& order) const;
    /// The away look, or the order's truck.
    std::string GetLook(const FoodTruckOrderItem& order, bool isAway) const;
    /// Once it is built: the look that the viewed player's order is going to take when the truck starts.
    std::string ChooseLook() const override;
    SceneObject* CreateIcon(SceneObject* parent) override;
    BuildableBuildingDataInterface* GetBuildableBuildingData() const override { return GetLevelDescription(); }
    Component* CreateGameObjectComponent(SceneObject* object) override;

    using ItemComponent::ReadSaveData;
    using ItemComponent::WriteSaveData;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    const Ptr<FoodTruckComponentDescription> foodTruckComponentDescription;

private:
    const std::string& GetNormalPrefab() const;

    int level = 1;
    int completedOrderCount = 0;
    /// Orders replaced since the last golden one. Those that follow a collected order do not count.
    int sequentialOrderCount = 0;
    bool afterUpgrade = false;
    bool isFirstOrder = true;
};

}  // namespace Item
