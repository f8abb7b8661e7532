/*
 * Checks a place against the Default ground layer, and turns a building item with a chosen place
 * into a building on the active layout.
 */
#include "game/world/ground/FreeSpots.h"

#include "engine/base/Log.h"
#include "game/items/ItemDescription.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/layouts/LayoutManager.h"

namespace FreeSpots {

bool IsFree(const Place& place, Vec2Int size) {
    return GameGrid::IsGridPositionValidForBuilding(place.position, size, place.facing, nullptr, GroundLayer::Default);
}

Building* PutOnMap(Item::BuildingItem& item, const std::optional<Place>& place) {
    LayoutManager* layouts = LayoutManager::Instance();
    if (!layouts || !GameGrid::Instance()) {
        return nullptr;
    }
    if (!place) {
        Log::Warning("The town has no room for the building {}", item.description->id);
        return nullptr;
    }
    const int layoutId = layouts->ActiveLayoutId();
    // The item gets its position and facing first, because CreateBuildingOnMap is told only the
    // layout's id and has to find the rest in the item.
    item.SetLayout(layoutId, place->position, place->facing);
    return item.CreateBuildingOnMap(/*updatePathFinding=*/true, layoutId);
}

}  // namespace FreeSpots
