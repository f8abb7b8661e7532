#include "game/world/ground/EditGameMode.h"

bool EditGameMode::IsEditBuildingPlaceable() const {
    // TODO(world/editing): ask editBuilding->IsPlaceable().
    return false;
}
