/*
 * Opens the cells under each walkable area when the manager starts. Cells are only ever switched
 * on here, so overlapping areas simply add up.
 */
#include "game/world/paths/WalkableArea.h"

#include "engine/scene/SceneObject.h"
#include "game/world/ground/GameGrid.h"

GridPosition WalkableArea::GetGridPosition() const {
    return GridPosition::Under(Object()->Position());
}

GridRect WalkableArea::GetGridRect() const {
    const Vec3 scale = Object()->WorldScale();
    // World scale includes that of the parents. Fractions are dropped, so a scale of 3.7 by 2
    // covers 3 by 2 cells.
    return {GetGridPosition(), {FloorToInt(scale.x), FloorToInt(scale.z)}};
}

void WalkableAreaManager::OnStarted() {
    for (const WalkableArea* area : Object()->GetAllInChildren<WalkableArea>()) {
        for (const GridPosition cell : area->GetGridRect().GetGridPositions()) {
            GameGrid::SetWalkable(cell, true);
        }
    }
}
