/*
 * Finds interactive buildings that can be used and prepares an actor's use of one. Both forms of
 * TryUseInteractiveBuilding look for a free anchor that the actor has a path to, and write to the
 * interactor only on success, so a false result leaves it as it was. They differ in the trigger:
 * one takes it from the entry, the other lets the building select it.
 */
#include "game/actors/activities/InteractiveBuildingActivityUtils.h"

#include <algorithm>

#include "game/actors/GameActor.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/buildings/InteractiveBuildingData.h"
#include "game/production/functional/FunctionalBuilding.h"
#include "game/world/paths/GamePathFinding.h"

bool IsFunctionalBuilding(InteractiveBuilding& building) {
    return As<FunctionalBuilding>(&building) != nullptr;
}

namespace Utils::InteractiveBuildingActivityUtils {
namespace {

void Fill(BuildingInteractor& interactor, InteractiveBuilding& building, ArcadeAnchor* anchor, GridPath path,
          TriggerDescription* trigger) {
    interactor.anchor = anchor;
    // The last cell is read before the path is moved away. It needs a path that is not empty,
    // which FindPathToAnchor sees to.
    interactor.entryPosition = path.back();
    interactor.path = std::move(path);
    interactor.interactiveBuilding = &building;
    interactor.interactTrigger = trigger;
}

}  // namespace

InteractiveBuildings FindActiveInteractiveBuildings(const InteractiveBuildings& excluded,
                                                    const std::optional<TriggerRequest>& request,
                                                    const InteractiveBuildingTest& test) {
    InteractiveBuildings found;
    for (InteractiveBuilding* building : InteractiveBuilding::InteractiveBuildings()) {
        // Without a request or a test that condition is skipped, while inactive and excluded
        // buildings are dropped in any case.
        if (building->IsActive() && (!request || IsInteractiveBuildingValidForTriggerRequest(*building, *request)) &&
            (!test || test(*building)) && std::find(excluded.begin(), excluded.end(), building) == excluded.end()) {
            found.emplace_back(building);
        }
    }
    return found;
}

bool IsInteractiveBuildingValidForTriggerRequest(const InteractiveBuilding& building, const TriggerRequest& request) {
    return !building.GetInteractiveBuildingData().GetMatchingTriggers(request).empty();
}

std::optional<GridPath> FindPathToAnchor(const ArcadeAnchor& anchor, GridPosition start) {
    const GridPosition target = anchor.GetClosestWalkableEntryPosition(start);
    std::optional<GridPath> path =
        GamePathFinding::Instance().FindPath(start, target, target, std::vector<GridPosition>(),
                                             /*findClosestPath=*/true);
    // An empty path counts as none, so that callers can rely on a last cell.
    return path && !path->empty() ? path : std::nullopt;
}

bool TryUseInteractiveBuilding(BuildingInteractor& interactor, InteractiveBuilding& building,
                               const AnchorTriggerData& anchorTrigger) {
    std::vector<ArcadeAnchor*> anchors = building.GetFreeAnchors();
    std::erase_if(anchors, [&](const ArcadeAnchor* anchor) { return !anchorTrigger.AllowsAnchor(anchor); });
    // The first anchor in the shuffled order that has a path wins, so one that cannot be reached
    // does not rule out the building.
    RandomUtils::ShuffleList(anchors);
    for (ArcadeAnchor* anchor : anchors) {
        if (std::optional<GridPath> path = FindPathToAnchor(*anchor, interactor.gameActor->GetGridPosition())) {
            Fill(interactor, building, anchor, std::move(*path), anchorTrigger.trigger);
            return true;
        }
    }
    return false;
}

bool TryUseInteractiveBuilding(BuildingInteractor& interactor, InteractiveBuilding& building, TriggerRequest request) {
    if (!request.anchor) {
        // The request is a copy, so the anchor chosen here does not show in the caller's own.
        request.anchor = building.GetRandomFreeAnchor();
    }
    // An anchor that came with the request may be taken by now, so it is tested as well as a
    // random one.
    if (!request.anchor || !request.anchor->IsFree()) {
        return false;
    }
    std::optional<GridPath> path = FindPathToAnchor(*request.anchor, interactor.gameActor->GetGridPosition());
    // The trigger is selected with the anchor already in the request, and only once there is a
    // path.
    TriggerDescription* trigger = path ? building.SelectTrigger(*interactor.gameActor, request) : nullptr;
    if (!trigger) {
        return false;
    }
    Fill(interactor, building, request.anchor, std::move(*path), trigger);
    return true;
}

void TryKickRandomGameActorFromInteractiveBuilding(const InteractiveBuilding& building,
                                                   const std::vector<GameActor*>& actorsToSkip) {
    std::vector<ArcadeAnchor*> anchors = building.GetAllAnchors();
    RandomUtils::ShuffleList(anchors);
    for (ArcadeAnchor* anchor : anchors) {
        GameActor* holder = anchor->GetOccupierOrGameActorReserving();
        // A free anchor has no holder and is passed over. The first holder not on the skip list is
        // the only one tried, whether or not the kick succeeds.
        if (holder && std::ranges::count(actorsToSkip, holder) == 0) {
            anchor->TryKickGameActorReservingOrOccupier();
            return;
        }
    }
}

}  // namespace Utils::InteractiveBuildingActivityUtils
