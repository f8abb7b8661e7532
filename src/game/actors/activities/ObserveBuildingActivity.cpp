/*
 * Sends an actor to look at a building, either the one in the description or a random one that it
 * can reach. StartActivity settles the building and the path first and ends the activity if there
 * is no path. Then it queues the walk, the turn and the animation, and claims the cell where the
 * actor will stand. Removal of the building from the map ends the activity too, and OnRemoved
 * gives up the claim and the subscription.
 */
#include "game/actors/activities/ObserveBuildingActivity.h"

#include "game/actors/AIUtils.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/PlacementActions.h"
#include "game/actors/activities/ActivitySteps.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/paths/GamePathFinding.h"

namespace {

constexpr int kViewpointSearchDistance = 5;

// Applies to random picks alone. A building named in the description only has to stand on unlocked
// land.
bool IsWorthALook(const Building& building) {
    const BuildingItemDescription& kind = *building.GetBuildingItemDescription();
    return !kind.IsWallBuilding() && kind.subcategory != ItemSubcategory::Doors &&
           kind.subcategory != ItemSubcategory::Windows && GameGrid::IsGridPositionUnlocked(building.Position());
}

}  // namespace

// Whether to pick is recorded now and not read from the reference later: a given building that is
// null by the start ends the activity instead of leading to a random pick.
ObserveBuildingActivityDescription::ObserveBuildingActivityDescription(Building* building,
                                                                       GameActorAnimationTrigger trigger)
    : building(building), picksBuilding(building == nullptr), triggerRequest{.trigger = trigger} {}

bool ObserveBuildingActivityDescription::IsSameActivity(const ActorActivityDescription* other) const {
    return ActorActivityDescription::IsSameActivity(other) &&
           As<ObserveBuildingActivityDescription>(other)->building.Identity() == building.Identity();
}

ActorActivity* ObserveBuildingActivityDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<ObserveBuildingActivity>();
}

void ObserveBuildingActivity::StartActivity() {
    const auto* observe = As<ObserveBuildingActivityDescription>(description);
    building = observe->building;
    const std::optional<GridPath> path = observe->picksBuilding ? FindRandomValidBuilding() : FindPathToViewpoint();
    if (!path || path->empty()) {
        Remove();
        return;
    }
    // building is set from here on, since both searches return a path only together with a
    // building.
    building->RemoveFromMapEvent.Subscribe(static_cast<ActorActivity*>(this), &ActorActivity::Remove);

    const auto look = ActivitySteps::Play(*gameActor, observe->triggerRequest);
    if (const auto move = ActivitySteps::TryCreateMoveAction(*gameActor, *path, description->GetStartProgress())) {
        QueueAction(move);
        gameActorGridPosition.Mark(path->back());
    } else {
        // With no walk to make, the animation begins at a random point, and the cell to claim is
        // the one the actor is on.
        look->normalizedStartTime = Random::Value();
        gameActorGridPosition.Mark(gameActor->GetGridPosition());
    }
    QueueAction(Make<RotateActorTowardsGridPositionDescription>(building->Position()));
    QueueAction(look);
    QueueAction(ActivitySteps::EndActivity());
}

std::optional<GridPath> ObserveBuildingActivity::FindRandomValidBuilding() {
    const BuildingManager* manager = BuildingManager::Instance();
    std::vector<Building*> candidates = manager ? manager->Buildings() : std::vector<Building*>();
    std::erase_if(candidates, [](const Building* candidate) { return !IsWorthALook(*candidate); });
    // Taking the first reachable entry of a shuffled list gives a random choice without a path
    // search for every candidate. The member building is set only on success.
    Utils::RandomUtils::ShuffleList(candidates);
    for (Building* candidate : candidates) {
        if (auto path =
                AIUtils::FindPathToBuildingInSameRoom(gameActor->GetGridPosition(), *candidate, /*closestPath=*/true)) {
            building = candidate;
            return path;
        }
    }
    return std::nullopt;
}

std::optional<GridPath> ObserveBuildingActivity::FindPathToViewpoint() const {
    if (!building || !GameGrid::IsGridPositionUnlocked(building->Position())) {
        return std::nullopt;
    }
    const GridPosition from = gameActor->GetGridPosition();
    std::optional<GridPosition> spot = AIUtils::FindClosestWalkableGridPositionInSameRoom(
        building->Position(), kViewpointSearchDistance, /*isDoorBuildingTileAllowed=*/false, from, nullptr,
        /*isOriginAllowed=*/true);
    // With no spot in the same room, the second search leaves the room out of account but keeps
    // the distance.
    if (!spot) {
        spot = AIUtils::FindClosestWalkableGridPosition(building->Position(), kViewpointSearchDistance);
    }
    return GamePathFinding::Instance().FindPath(from, *spot);
}

void ObserveBuildingActivity::OnRemoved() {
    gameActorGridPosition.Free();
    // An activity that ended early may have found no building, and then there is no subscription
    // to undo.
    if (building) {
        building->RemoveFromMapEvent.UnsubscribeAll(this);
    }
}
