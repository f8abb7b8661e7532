/*
 * Lets a building's components reach their item and tell whether it stands in the local player's
 * world, where a missing owner counts as local.
 */
#include "game/world/buildings/BuildingItemComponent.h"

#include "game/items/LocalPlayer.h"
#include "game/world/buildings/BuildingItem.h"

namespace Item {

BuildingItem* BuildingItemComponent::GetBuildingItem() const {
    return As<BuildingItem>(GetItem());
}

bool BuildingItemComponent::IsOnOwnWorld() const {
    return !Owner() || Owner()->IsLocal();
}

}  // namespace Item
