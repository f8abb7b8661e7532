#pragma once

#include <optional>

#include "game/world/ground/GameGrid.h"

namespace FreeSpots {

/// The spot of the unlocked land where a building of `size`, facing left, may stand and whose `rank` is the lowest
/// (the first of equals, row by row from the land's lowest corner); none when the land has no such spot.
template <class Rank>
std::optional<GridPosition> FindLowestRanked(Vec2Int size, Rank rank) {
    const GridRect& land = GameGrid::UnlockedBounds();
    std::optional<GridPosition> best;
    decltype(rank(GridPosition{})) bestRank{};
    for (int y = land.YMin(); y + size.y <= land.YMax(); ++y) {
        for (int x = land.XMin(); x + size.x <= land.XMax(); ++x) {
            const GridPosition spot{x, y};
            const auto spotRank = rank(spot);
            if ((!best || spotRank < bestRank) &&
                GameGrid::IsGridPositionValidForBuilding(spot, size, BuildingFacing::LEFT, nullptr,
                                                         GroundLayer::Default)) {
                best = spot;
                bestRank = spotRank;
            }
        }
    }
    return best;
}

}  // namespace FreeSpots
