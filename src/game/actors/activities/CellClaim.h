#pragma once

#include <optional>

#include "game/world/ground/GridPosition.h"

/// Keeps others off the cell that an actor stands on or is heading for. It frees only what it has marked, and a cell
/// with several claims stays occupied until the last is given up.
class CellClaim {
public:
    CellClaim() = default;
    CellClaim(const CellClaim&) = delete;
    CellClaim& operator=(const CellClaim&) = delete;

    /// Gives up the cell that it held before.
    void Mark(GridPosition cell);
    void Free();

private:
    std::optional<GridPosition> marked;
};
