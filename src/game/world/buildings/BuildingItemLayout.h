#pragma once

#include "engine/base/Handles.h"
#include "game/world/buildings/BuildingFacing.h"
#include "game/world/ground/GridPosition.h"

class BuildingItemLayoutNode;

/// Where a building stands in one layout. A record may hold any cell and any number as the facing; both are kept.
class BuildingItemLayout : public Managed {
public:
    Ptr<BuildingItemLayoutNode> WriteSaveData() const;
    void ReadSaveData(const BuildingItemLayoutNode& record);

    int layoutId = 0;
    /// The footprint's lowest corner.
    GridPosition gridPosition;
    BuildingFacing facing = BuildingFacing::LEFT;
    /// The player is still trying it out, so the item leaves it out of its record.
    bool isUnconfirmed = false;
};
