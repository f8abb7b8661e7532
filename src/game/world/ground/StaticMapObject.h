#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/world/ground/GridRect.h"

/// Scenery that actors walk around. Its footprint starts at the cell that its object stands in.
class StaticMapObject : public Component {
public:
    GridPosition GetGridPosition() const;
    GridRect GetBounds() const { return {GetGridPosition(), {gridWidth, gridHeight}}; }

    void DeclareFields(Fields& fields) override;

private:
    int gridWidth = 1;
    int gridHeight = 1;
};

/// Marks the footprints of the static map objects below it as occupied.
class StaticMapObjectManager : public Utils::SingletonBehaviour<StaticMapObjectManager> {
public:
    void OnStarted() override;
};
