/*
 * Brings actors into the world and takes them out again. Each activity turns its description into
 * a queue of steps when it starts, and the steps then run in order. An arriving friend stays in
 * the world, so his activity closes with an end step and, just before it, hands over to the
 * welcome from SocialStandActorActivity. The pet's way home and the exit close by removing the
 * actor itself instead, so nothing may be queued behind that step.
 */
#include "game/actors/activities/TravelActivities.h"

#include "game/actors/AIUtils.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/PlacementActions.h"
#include "game/actors/actions/TransformingActions.h"
#include "game/actors/activities/ActivityPriorities.h"
#include "game/actors/activities/ActivitySteps.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/SocialStandActorActivity.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/paths/GamePathFinding.h"
#include "game/world/paths/PedestrianWaypointsManager.h"

namespace {

constexpr int kMailboxSearchDistance = 3;

// Gives nothing when the map has no mailbox or when no walkable cell lies within the search
// distance. The mailbox's own cell is ruled out, and the actor's position guides the choice among
// the others.
std::optional<GridPosition> FindCellByMailbox(GridPosition from) {
    const Building* mailbox = BuildingManager::Instance()->GetBuildingWithId(ZarvoConstants::MAILBOX_BUILDING_ID);
    if (!mailbox) {
        return std::nullopt;
    }
    return AIUtils::FindClosestWalkableGridPositionInSameRoom(mailbox->Position(), kMailboxSearchDistance,
                                                              /*isDoorBuildingTileAllowed=*/false, from, nullptr,
                                                              /*isOriginAllowed=*/false);
}

// Runs as a step after the walk, so guest and host are looked up as they are on arrival. If either
// is gone or no welcome can be made, the arrival simply ends without one.
void WelcomeHost(GameActor& actor) {
    const SocialCharacterInterface* guest = FriendCharacterManager::Instance()->GetFriendCharacter(&actor);
    const SocialCharacterInterface* host = Utils::ActorActivityUtils::GetCurrentlyViewedPlayerCharacter();
    if (!guest || !host) {
        return;
    }
    if (const auto welcome = WelcomeFriendActivity::TryCreateWelcomeActivity(*guest, *host)) {
        actor.QueueActivityAtFront(welcome);
    }
}

}  // namespace

int ArriveAtHouseActivityDescription::Priority() const {
    return ActivityPriorities::ARRIVE_AT_HOUSE_PRIORITY;
}

ActorActivity* ArriveAtHouseActivityDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<ArriveAtHouseActivity>();
}

void ArriveAtHouseActivity::StartActivity() {
    const GridPosition start = gameActor->GetGridPosition();
    const std::optional<GridPosition> target = FindCellByMailbox(start);
    if (!target) {
        Remove();
        return;
    }
    // Without a way round the land, the move finds its own.
    const auto move = ActivitySteps::StrollTo(*gameActor, *target);
    // The bounds passed in are those of the unlocked land. A closest path is not accepted, so the
    // result either reaches the target or is empty.
    move->path = GamePathFinding::Instance().FindPath(start, *target, *target, GameGrid::UnlockedBounds(),
                                                      /*findClosestPath=*/false);
    // The destination is the cell where the actor already is, so the path computed from that cell
    // still fits afterwards.
    QueueAction(Make<TeleportActionDescription>(start, target));
    QueueAction(move);
    // Has to come before the end step, while the activity is still running.
    QueueAction(Make<DelegateActionDescription>(WelcomeHost));
    QueueAction(ActivitySteps::EndActivity());
    targetGridPosition.Mark(*target);
}

GoToPetHouseActivityDescription::GoToPetHouseActivityDescription(GridPosition petHousePosition, float speed,
                                                                 Callback onArriveCallback)
    : petHousePosition(petHousePosition), speed(speed), onArriveCallback(std::move(onArriveCallback)) {}

ActorActivity* GoToPetHouseActivityDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<GoToPetHouseActivity>();
}

void GoToPetHouseActivity::StartActivity() {
    const auto* way = As<GoToPetHouseActivityDescription>(description);
    const auto move = Make<ActorActionMoveDescription>(way->petHousePosition);
    // Replaces the move's own speed with the one given by whoever sent the pet home.
    move->speed = way->speed;
    QueueAction(move);
    QueueAction(Make<FaceGridPositionActorActionDescription>(way->petHousePosition));
    // Calling an empty std::function throws, so no step is queued for one. The callback receives
    // the actor and must therefore run before the removal.
    if (way->onArriveCallback) {
        QueueAction(Make<DelegateActionDescription>(way->onArriveCallback));
    }
    QueueAction(Make<RemoveGameActorActionDescription>());
}

int ExitSceneActivityDescription::Priority() const {
    return ActivityPriorities::EXIT_SCENE_PRIORITY;
}

ActorActivity* ExitSceneActivityDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<ExitSceneActivity>();
}

void ExitSceneActivity::StartActivity() {
    PedestrianWaypointsManager* waypoints = PedestrianWaypointsManager::Instance();
    // Without a manager or a free waypoint there is no walk, and the actor is removed on the spot.
    if (const PathWaypoint* exit = waypoints ? waypoints->UseRandomPavementSpawnWaypoint() : nullptr) {
        QueueAction(ActivitySteps::StrollTo(*gameActor, exit->GetGridPosition()));
    }
    QueueAction(Make<RemoveGameActorActionDescription>());
}
