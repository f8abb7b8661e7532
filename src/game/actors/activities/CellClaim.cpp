/*
 * Counts the claims on each grid cell in a table that all CellClaim objects of a run share, and
 * sets or clears the grid's occupied flag as the first claim comes and the last one goes.
 */
#include "game/actors/activities/CellClaim.h"

#include <unordered_map>
#include <utility>

#include "engine/base/PerRun.h"
#include "game/world/ground/GameGrid.h"

namespace {

struct ClaimedCell {
    int claims = 0;
    /// False when scenery or a building had occupied it already.
    bool isOurs = false;
};

struct Claims {
    Ref<GameGrid> grid;
    std::unordered_map<GridPosition, ClaimedCell> cells;
};

std::unordered_map<GridPosition, ClaimedCell>& ClaimedCells() {
    Claims& claims = PerRun<Claims>();
    // The counts belong to one grid, so a different grid starts with an empty table.
    if (claims.grid.Get() != GameGrid::Instance()) {
        claims = {GameGrid::Instance(), {}};
    }
    return claims.cells;
}

}  // namespace

void CellClaim::Mark(GridPosition cell) {
    Free();
    marked = cell;
    ClaimedCell& claimed = ClaimedCells()[cell];
    ++claimed.claims;
    // Say two actors claim a free cell: the first sets isOurs, the second finds the cell occupied
    // and leaves the flag alone. The first Free lowers the count from 2 to 1 and stops; the second
    // reaches 0 and clears the cell.
    if (!GameGrid::IsGridPositionOccupied(cell)) {
        claimed.isOurs = true;
        GameGrid::SetOccupied(cell, true);
    }
}

void CellClaim::Free() {
    const std::optional<GridPosition> cell = std::exchange(marked, std::nullopt);
    if (!cell || !GameGrid::Instance()) {
        return;
    }
    auto& cells = ClaimedCells();
    const auto found = cells.find(*cell);
    if (found == cells.end() || --found->second.claims > 0) {
        return;
    }
    // A building may have been put down on it meanwhile.
    if (found->second.isOurs && !GameGrid::GetBuildingAtGridPosition(*cell)) {
        GameGrid::SetOccupied(*cell, false);
    }
    cells.erase(found);
}
