/*
 * Produces random cells for actors to go to. The list-based producers build their candidates
 * through FindCells on first use, then pick from and check against that same list until Refresh or
 * SetDirty is called, so later changes to the land or the actor's place do not show by themselves.
 * The other two draw a cell from rectangles without listing the cells first.
 */
#include "game/actors/activities/GridPositionProducers.h"

#include <algorithm>
#include <stdexcept>

#include "game/actors/GameActor.h"
#include "game/actors/activities/InteractiveBuildingActivityUtils.h"
#include "game/production/foodbuildings/FoodBuilding.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/expansions/ExpansionManager.h"
#include "game/world/ground/AreaDatabase.h"
#include "game/world/ground/GameGrid.h"

namespace {

bool IsWorkingBuilding(const Building& building) {
    InteractiveBuilding* interactive = building.Object()->Get<InteractiveBuilding>();
    return building.Object()->Get<FoodBuilding>() || (interactive && IsFunctionalBuilding(*interactive));
}

}  // namespace

const std::vector<GridPosition>& GridPositionListProducer::Cells() {
    // A list that came out empty counts as worked out too, so it is not searched for again on each
    // call.
    if (!validGridPositions) {
        Refresh();
    }
    return *validGridPositions;
}

std::optional<GridPosition> GridPositionListProducer::GetGridPosition() {
    return Cells().empty() ? std::nullopt : std::optional(Utils::RandomUtils::PickRandom(Cells()));
}

bool GridPositionListProducer::IsValidGridPosition(GridPosition cell) {
    return std::ranges::find(Cells(), cell) != Cells().end();
}

RandomAvatarGridPositionProducer::RandomAvatarGridPositionProducer(GameActor* gameActor, int maxDistanceFromAvatar)
    : gameActor(gameActor), maxDistanceFromAvatar(maxDistanceFromAvatar) {}

std::optional<GridPosition> RandomAvatarGridPositionProducer::GetGridPosition() {
    return GridPositionListProducer::GetGridPosition().value_or(GridPosition::Zero());
}

std::vector<GridPosition> RandomAvatarGridPositionProducer::FindCells() const {
    const GridRect& land = GameGrid::UnlockedBounds();
    // Without a limit the search starts in the middle of the unlocked land, so the actor's place
    // has no influence. Otherwise it spreads from the cell where the actor stands when the list is
    // built.
    const GridPosition start = maxDistanceFromAvatar == kAnywhere ? GridPosition{land.XCenter(), land.YCenter()}
                                                                  : gameActor->GetGridPosition();
    std::vector<GridPosition> cells = GameGrid::GetReachableGridPositions(start, maxDistanceFromAvatar);
    std::erase_if(cells, GameGrid::HasAnyDoorBuildingAtGridPosition);
    return cells;
}

std::vector<GridPosition> AvatarClearGridPositionProducer::FindCells() const {
    std::vector<GridPosition> cells;
    for (const Building* building : BuildingManager::Instance()->Buildings()) {
        if (!IsWorkingBuilding(*building)) {
            continue;
        }
        for (const GridPosition offset : GridRect(-1, -1, 2, 2).GetGridPositions()) {
            if (const GridPosition cell = building->Position() + offset;
                GameGrid::IsGridPositionWalkableAndUnoccupied(cell)) {
                // A free cell that two working buildings both lead to is added once for each,
                // which gives it two entries in the random pick.
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

std::optional<GridPosition> RandomGridPositionFromBoundsProducer::GetGridPosition() {
    if (bounds.width <= 0 || bounds.height <= 0) {
        return std::nullopt;
    }
    return bounds.GetRandomGridPositionInBounds();
}

std::optional<GridPosition> RandomShopperGridPositionProducer::GetGridPosition() {
    std::vector<int> areas;
    for (const GridRect& rectangle : bounds) {
        // The area is the weight, so large rectangles get their share: one of 4 by 5 weighs 20 and
        // one of 2 by 5 weighs 10, so the first is chosen twice as often. The weights must keep
        // the order of bounds, because the index picked from them is used there.
        areas.push_back(rectangle.width * rectangle.height);
    }
    const int index = Utils::RandomUtils::PickRandomWeightedInts(areas);
    return index < 0 ? std::nullopt : std::optional(bounds[index].GetRandomGridPositionInBounds());
}

bool RandomShopperGridPositionProducer::IsValidGridPosition(GridPosition) {
    throw std::logic_error("The shoppers' producer cannot judge a cell");
}

void RandomShopperGridPositionProducer::Refresh() {
    // Cleared first, so that a second refresh does not list the same rectangles twice.
    bounds.clear();
    for (const ExpansionItem* expansion : ExpansionManager::Instance()->ExpansionItems()) {
        bounds.push_back(expansion->GetExpansionDescription().bounds);
    }
    for (const AreaDescription* area : AreaDatabase::Instance().DefaultAreaDescriptions()) {
        bounds.push_back(area->bounds);
    }
}
