#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/world/ground/GridRect.h"

/// Cells that actors may walk on although nobody owns them. Its object's position is the lowest cell, and its scale
/// the size.
class WalkableArea : public Component {
public:
    GridPosition GetGridPosition() const;
    GridRect GetGridRect() const;
};

/// Marks the walkable areas below it on the grid.
class WalkableAreaManager : public Utils::SingletonBehaviour<WalkableAreaManager> {
public:
    void OnStarted() override;
};
