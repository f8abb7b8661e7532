#pragma once

#include <optional>

#include "game/world/ground/GameMode.h"
#include "game/world/ground/GridPosition.h"

class EditBuilding;

/// The base of the modes that place or move one building.
class EditGameMode : public GameMode {
public:
    /// Null while none is being edited.
    EditBuilding* GetEditBuilding() const { return editBuilding; }
    bool IsEditBuildingPlaceable() const;
    bool IsTargetPlacementActive() const { return targetPlacementGridPosition.has_value(); }

    virtual bool TryPlaceEditBuilding() = 0;

protected:
    /// On its look or on one of its outline cells.
    bool IsCurrentTouchOrMouseOverEditBuilding() const;

    Ref<EditBuilding> editBuilding;
    /// Where a script has asked the player to put it.
    std::optional<GridPosition> targetPlacementGridPosition;
};
