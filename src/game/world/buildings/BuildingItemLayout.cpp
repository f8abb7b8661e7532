/*
 * Copies a placement to and from its save record, so a field added to one method needs its
 * counterpart in the other. The isUnconfirmed flag is not stored.
 */
#include "game/world/buildings/BuildingItemLayout.h"

#include "game/server/records/WorldNodes.h"

Ptr<BuildingItemLayoutNode> BuildingItemLayout::WriteSaveData() const {
    const auto record = Make<BuildingItemLayoutNode>();
    record->id = layoutId;
    record->x = gridPosition.x;
    record->y = gridPosition.y;
    record->facing = static_cast<int>(facing);
    return record;
}

void BuildingItemLayout::ReadSaveData(const BuildingItemLayoutNode& record) {
    layoutId = record.id;
    gridPosition = {record.x, record.y};
    facing = static_cast<BuildingFacing>(record.facing);
}
