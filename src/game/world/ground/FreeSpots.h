#pragma once

#include <optional>

#include "game/world/ground/GameGrid.h"

class Building;

namespace Item {
class BuildingItem;
}

/// Where the buildings that the game puts up by itself, such as the timed events', find their room in the town.
namespace FreeSpots {

/// A spot of the grid and the way a building faces there.
struct Place {
    GridPosition position;
    BuildingFacing facing = BuildingFacing::LEFT;
};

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

/// Whether a building of `size` may stand at `place` now.
bool IsFree(const Place& place, Vec2Int size);

/// `wanted` when a building of `size` may stand there, else the free spot that `FindLowestRanked` gives, facing left;
/// none without a grid or when the land has no room.
template <class Rank>
std::optional<Place> FindPlace(Vec2Int size, std::optional<Place> wanted, Rank rank) {
    if (!GameGrid::Instance()) {
        return std::nullopt;
    }
    if (wanted && IsFree(*wanted, size)) {
        return wanted;
    }
    if (const std::optional<GridPosition> spot = FindLowestRanked(size, rank)) {
        return Place{*spot};
    }
    return std::nullopt;
}

/// Puts the building item on the active layout's map at `place`, with path finding updated, and gives its building.
/// Null without a grid or a layout, and null with a warning that names the building when there is no place.
Building* PutOnMap(Item::BuildingItem& item, const std::optional<Place>& place);

}  // namespace FreeSpots
