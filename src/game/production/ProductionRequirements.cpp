/*
 * Answers whether a storage can be upgraded or a finished dish is waiting, from the live game
 * state and without using the context. The storage id and grid cell come from XML attributes.
 * Where the player, manager, storage or building is absent, the answer is false.
 */
#include "game/production/ProductionRequirements.h"

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/foodbuildings/FoodBuilding.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/GameGrid.h"

namespace Requirements {

void StorageUpgradableRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("storageId", storageId);
}

bool StorageUpgradableRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    LocalPlayer* player = MainController::GetLocalPlayer();
    const Item::IngredientStorage* storage =
        player ? Item::IngredientStorage::FindStorage(*player, storageId) : nullptr;
    // Finding the storage is not enough: it must also have a next upgrade that is eligible now.
    return storage && storage->GetEligibleNextUpgrade();
}

bool ProductCompletedRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const BuildingManager* buildings = BuildingManager::Instance();
    return buildings && buildings->FindFirstBuildingWithCompleteProducts();
}

void FoodBuildingHasCompletedProductRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("gridX", gridX);
    fields.Attribute("gridY", gridY);
}

bool FoodBuildingHasCompletedProductRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    // The grid is asked only once a building manager exists. For cell (3, 5), an empty cell, a
    // building that is no food building, and a food building with no completed products all give
    // false.
    const IBuilding* building =
        BuildingManager::Instance() ? GameGrid::GetBuildingAtGridPosition({gridX, gridY}) : nullptr;
    const FoodBuilding* foodBuilding = building ? building->GetSceneObject()->Get<FoodBuilding>() : nullptr;
    return foodBuilding && !foodBuilding->foodBuildingComponent->GetCompletedProducts().empty();
}

}  // namespace Requirements
