/*
 * Chooses the prefab of a food building by its level and by whether it looks busy. The level is
 * read at the start and kept until TryLevelUp finds a different one and fires LevelUpEvent. The
 * component must be set before the start, because the level comes from it.
 */
#include "game/production/foodbuildings/FoodBuilding.h"

#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/world/buildings/Building.h"

void FoodBuilding::OnStarted() {
    // Without a main controller the level stays null, and a refresh then changes nothing.
    if (MainController::Instance()) {
        levelDescription =
            foodBuildingComponent->GetCurrentLevelDescription(MainController::GetCurrentlyViewedPlayer());
    }
}

bool FoodBuilding::IsProductionActive() const {
    return foodBuildingComponent->IsActive();
}

void FoodBuilding::RefreshBuildingPrefab() {
    // A building site keeps the look that its construction gave it.
    if (!levelDescription || !GetBuilding()->IsBuildingCompleted()) {
        return;
    }
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    // An NPC's building looks busy even when idle. A level without a busy prefab uses its normal
    // one.
    const bool looksBusy = IsProductionActive() || (viewed && viewed->IsNpc());
    const std::string& busyPrefab = levelDescription->busyBuildingPrefab;
    GetBuilding()->SetBuildingPrefab(looksBusy && !busyPrefab.empty() ? busyPrefab : levelDescription->buildingPrefab);
}

bool FoodBuilding::TryLevelUp() {
    FoodBuildingLevelDescription* level =
        foodBuildingComponent->GetCurrentLevelDescription(MainController::GetCurrentlyViewedPlayer());
    // Level numbers are compared, not descriptions, and any difference counts, even a lower level.
    if (!level || (levelDescription && level->level == levelDescription->level)) {
        return false;
    }
    levelDescription = level;
    LevelUpEvent.Fire(this);
    return true;
}

void FoodBuildingVisit::OnStarted() {
    FoodBuilding::OnStarted();
    RefreshBuildingPrefab();
}
