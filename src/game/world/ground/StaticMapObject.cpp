/*
 * Turns the position and size of scenery into grid cells and marks them occupied once, when the
 * manager starts, so scenery moved afterwards keeps its old cells marked.
 */
#include "game/world/ground/StaticMapObject.h"

#include "engine/templates/Fields.h"
#include "game/world/ground/GameGrid.h"

GridPosition StaticMapObject::GetGridPosition() const {
    return GridPosition::Under(Object()->Position());
}

void StaticMapObject::DeclareFields(Fields& fields) {
    fields.Add("gridWidth", gridWidth);
    fields.Add("gridHeight", gridHeight);
}

void StaticMapObjectManager::OnStarted() {
    for (const StaticMapObject* scenery : Object()->GetAllInChildren<StaticMapObject>()) {
        GameGrid::SetOccupied(scenery->GetBounds(), true);
    }
}
