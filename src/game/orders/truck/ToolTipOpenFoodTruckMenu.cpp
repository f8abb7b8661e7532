/*
 * Looks up the food truck's building by its fixed id, moves the camera to it and then opens a menu
 * that depends on the state of the works. With no active building to go to, it fires the open
 * event at once and leaves the camera alone.
 */
#include "game/orders/truck/ToolTipOpenFoodTruckMenu.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/orders/truck/FoodTruckBuildingLocal.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/buildings/buildable/BuildableBuildingLocal.h"

namespace {

constexpr float kZoomDistance = 80;

void OpenMenuOf(const Building& building) {
    auto* site = building.Object()->Get<BuildableBuildingLocal>();
    auto* truck = building.Object()->Get<FoodTruckBuildingLocal>();
    // Running works come first, so the skip menu wins over the truck's own menu. A building that
    // is neither under construction nor completed opens nothing.
    if (site && site->buildableBuildingComponent->IsBuilding(NowUtc())) {
        site->ShowBuildSkipMenu();
    } else if (truck && building.IsBuildingCompleted()) {
        truck->ShowMenu();
    }
}

}  // namespace

void ToolTipOpenFoodTruckMenu::Open() {
    const Ref<Building> building =
        BuildingManager::Instance()->GetBuildingWithId(ZarvoConstants::FOOD_TRUCK_BUILDING_ID);
    if (!building || !building->Object()->IsActiveSelf()) {
        FireOpenEvent();
        return;
    }
    FocusCamera(building->Object()->Position(), kZoomDistance, [building] {
        // The building is tested again because this runs from the camera's callback, not within
        // Open().
        if (building) {
            OpenMenuOf(*building);
        }
    });
}
