/*
 * Holds the lasting state of the food truck: its level, the orders completed, the run of normal
 * orders since the last golden one, and whether an upgrade has just been made. From these it
 * decides when the truck may level up, whether the next order is golden and which prefab stands in
 * the world. It also creates the behaviour that shows the truck, one kind for the player's own
 * world and another for a visit. The state goes to and from the save in one record.
 */
#include "game/orders/truck/FoodTruckComponent.h"

#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/orders/truck/FoodTruckBuildingLocal.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/quests/GameEventManager.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/OrderNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

constexpr int kFirstGoldenLevel = 2;

}  // namespace

namespace Item {

FoodTruckComponent::FoodTruckComponent(FoodTruckComponentDescription* description)
    : BuildingItemComponent(description), foodTruckComponentDescription(description) {}

FoodTruckLevelDescription* FoodTruckComponent::GetLevelDescription() const {
    return foodTruckComponentDescription->GetLevelDescription(level);
}

// A level without a description has no next level either, so CanLevelUp() then refuses the
// upgrade.
FoodTruckLevelDescription* FoodTruckComponent::GetNextLevelDescription() const {
    return GetLevelDescription() ? foodTruckComponentDescription->GetLevelDescription(level + 1) : nullptr;
}

// TryLevelUp() doesn't reset the count, so ordersCompleted is a total and not a number per level:
// with thresholds of 5 and 12, seven more orders are needed after the first.
bool FoodTruckComponent::CanLevelUp() const {
    const FoodTruckLevelDescription* next = GetNextLevelDescription();
    return next && completedOrderCount >= next->ordersCompleted;
}

// Takes the cost, raises the level and restarts the building works. Once the cost has been paid
// nothing can fail any more, so false means that the level is unchanged.
bool FoodTruckComponent::TryLevelUp(LocalPlayer& player, DateTime now) {
    const FoodTruckLevelDescription* next = GetNextLevelDescription();
    // The order of the tests matters: CanLevelUp() is false when next is null, which guards
    // next->cost, and the cost is deducted only when the upgrade is allowed. A level without a
    // cost is free.
    if (!CanLevelUp() || (next->cost && !next->cost->TryDeductFromPlayer(player, nullptr))) {
        return false;
    }
    // Remembered until the next order is created. FoodTruckBuildingLocal reads it when the truck
    // is unpacked, and the first upgrade uses it to make that order golden.
    afterUpgrade = true;
    ++level;
    if (auto* works = GetItem()->FindComponent<MultiLevelBuildableBuildingComponent>()) {
        // next was fetched before the level went up, so this is the build time of the level just
        // reached.
        works->Restart(now, next->buildTime);
    }
    ValidationManager::Instance()->UpgradeFoodTruck();
    GameEventManager::Instance()->NotifyFoodTruckLevelUp(this);
    return true;
}

FoodTruckTemplateDifficultyDescription* FoodTruckComponent::GetTemplateDifficulty() const {
    return foodTruckComponentDescription->GetTemplateDifficulty(completedOrderCount);
}

// The certain cases come first and the roll last. Since the roll can differ from call to call, ask
// once for each new order and keep the answer.
bool FoodTruckComponent::IsNextOrderSpecialTruck() const {
    if (level < kFirstGoldenLevel) {
        return false;
    }
    if (level == kFirstGoldenLevel && afterUpgrade) {
        return true;
    }
    // Puts a limit on bad luck: with a setting of 3, three normal orders in a row make the next
    // one golden without a roll.
    if (sequentialOrderCount >= foodTruckComponentDescription->specialTruckSequentialOrderCount) {
        return true;
    }
    const FoodTruckLevelDescription* current = GetLevelDescription();
    // With a chance of 25 a roll of 24 gives a golden order and a roll of 25 doesn't; a chance of
    // 0 never does.
    return current && current->specialTruckChance > static_cast<float>(Random::Range(0, 100));
}

// Has to follow IsNextOrderSpecialTruck() for the same order, because it changes the run and the
// upgrade flag on which that answer rests.
void FoodTruckComponent::OnSubsequentOrderCreated(bool isGolden) {
    sequentialOrderCount = isGolden ? 0 : sequentialOrderCount + 1;
    afterUpgrade = false;
}

// A level without a description falls back on the prefab of the building itself, so there is a
// look to show in any case.
const std::string& FoodTruckComponent::GetNormalPrefab() const {
    const FoodTruckLevelDescription* current = GetLevelDescription();
    return current ? current->buildingPrefab : GetBuildingItem()->GetBuildingItemDescription()->prefab;
}

// A golden order at a level that has no special prefab keeps the normal look.
std::string FoodTruckComponent::GetBuildingPrefab(const FoodTruckOrderItem& order) const {
    const FoodTruckLevelDescription* current = GetLevelDescription();
    const bool hasGoldenLook = current && !current->specialTruckPrefab.empty();
    return order.IsGolden() && hasGoldenLook ? current->specialTruckPrefab : GetNormalPrefab();
}

std::string FoodTruckComponent::GetLook(const FoodTruckOrderItem& order, bool isAway) const {
    return isAway ? foodTruckComponentDescription->secondaryPrefab : GetBuildingPrefab(order);
}

// Works out the look from the saved order alone, before a behaviour has run. It has to agree with
// what FoodTruckBuildingLocal sets once it starts, or the truck would change its look on loading.
std::string FoodTruckComponent::ChooseLook() const {
    const BaseItem* item = GetItem();
    const auto* works = item ? item->FindComponent<BuildableBuildingComponent>() : nullptr;
    // A truck that is still wrapped or being built has no look of its own yet.
    if (works && !works->IsBuildingUnpacked()) {
        return "";
    }
    const FoodTruckOrderItem* order = FoodTruckOrderItem::GetViewedPlayerSavedOrder();
    if (!IsOnOwnWorld()) {
        return order ? GetLook(*order, order->IsAway()) : "";
    }
    // The first order comes at once. One whose stay has ended makes way for the next, which is mostly still away.
    if (!order) {
        return GetNormalPrefab();
    }
    // Asks for the preview and not for IsAway(), following InitializeOrder(), which puts up the
    // sign for an order in preview and the truck for one that is ready.
    return order->IsExpired() ? foodTruckComponentDescription->secondaryPrefab : GetLook(*order, order->IsInPreview());
}

// The icon follows the level but not the order, so a golden order doesn't change it.
SceneObject* FoodTruckComponent::CreateIcon(SceneObject* parent) {
    return BuildingItemDescription::CreateIcon(GetNormalPrefab(), parent);
}

Component* FoodTruckComponent::CreateGameObjectComponent(SceneObject* object) {
    FoodTruckBuilding* behaviour = nullptr;
    if (IsOnOwnWorld()) {
        behaviour = object->Add<FoodTruckBuildingLocal>();
    } else {
        behaviour = object->Add<FoodTruckBuildingVisit>();
    }
    // Must be set before the behaviour's OnStarted() runs, which reads it to find the works and
    // the look.
    behaviour->component = this;
    return behaviour;
}

// Each field written here has its counterpart in ReadSaveData(); a new one has to be added to
// both, or it is lost on loading.
Ptr<Utils::JsonNode> FoodTruckComponent::WriteSaveData() {
    const auto node = Make<FoodTruckBuildingComponentNode>();
    node->completedOrderCount = completedOrderCount;
    node->firstOrder = isFirstOrder;
    node->level = level;
    node->sequentialOrderCount = sequentialOrderCount;
    node->afterUpgrade = afterUpgrade;
    return node;
}

void FoodTruckComponent::ReadSaveData(const Utils::JsonNode& record) {
    // A record of another type is ignored, and the fields keep the values they had.
    if (const auto* node = As<FoodTruckBuildingComponentNode>(&record)) {
        completedOrderCount = node->completedOrderCount;
        isFirstOrder = node->firstOrder;
        level = node->level;
        sequentialOrderCount = node->sequentialOrderCount;
        afterUpgrade = node->afterUpgrade;
    }
}

}  // namespace Item
