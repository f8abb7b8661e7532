/*
 * Keeps background actors moving, either between random cells or along linked waypoints. Both
 * activities are driven from OnFrame: they wait until the actor has no action left and then queue
 * the next stretch. The random walker counts its rounds and claims the cell it is walking to,
 * while the waypoint walker remembers where it came from so as not to turn back, and is placed
 * anew at a dead end.
 */
#include "game/actors/activities/WanderingActivities.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/ActivitySteps.h"
#include "game/actors/activities/GridPositionProducers.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/paths/PedestrianWaypointsManager.h"

namespace {

// Draws allowed in one round. When none of them gives a usable cell, the actor stays where it is
// for that round.
constexpr int kMaxTargetTries = 5;

}  // namespace

MoveRandomActorActivityDescription::MoveRandomActorActivityDescription(GridPositionProducer* producer, int loopCount,
                                                                       int maxDistance)
    : randomGridPositionProducer(producer), loopCount(loopCount), maxDistance(maxDistance) {}

ActorActivity* MoveRandomActorActivityDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<MoveRandomActorActivity>();
}

const MoveRandomActorActivityDescription& MoveRandomActorActivity::Wandering() const {
    return *As<MoveRandomActorActivityDescription>(description);
}

// Without a producer there is nothing to restrict the choice, so every cell is accepted.
bool MoveRandomActorActivity::IsValidDestination(GridPosition cell) {
    GridPositionProducer* producer = Wandering().randomGridPositionProducer;
    return !producer || producer->IsValidGridPosition(cell);
}

void MoveRandomActorActivity::StartActivity() {
    // A count of 0 leaves roundsLeft empty, which OnFrame reads as endless. It must not be stored
    // as 0, since that means finished.
    if (Wandering().loopCount != 0) {
        roundsLeft = Wandering().loopCount;
    }
    gameActor->ActionStartedEvent.Subscribe(this, &MoveRandomActorActivity::OnActionStarted);
}

void MoveRandomActorActivity::OnFrame() {
    if (gameActor->HasAction()) {
        return;
    }
    // An empty roundsLeft does not equal 0, so an endless walk passes this test. With a loopCount
    // of 2, the first two idle frames start rounds and leave 1 and then 0, and the third removes
    // the activity.
    if (roundsLeft == 0) {
        Remove();
        return;
    }
    if (roundsLeft) {
        --*roundsLeft;
    }
    CreateNextActions();
}

void MoveRandomActorActivity::CreateNextActions() {
    // The old claim goes before the search, so a round without a move holds no cell.
    gameActorGridPosition.Free();
    // Getting the actor's own cell back means that no target was found. The round then consists of
    // the idle stand alone, and still counts.
    if (const GridPosition target = FindRandomGridPosition(); target != gameActor->GetGridPosition()) {
        const auto move = ActivitySteps::MoveTo(*gameActor, target);
        move->maxDistance = Wandering().maxDistance;
        QueueAction(move);
    }
    QueueAction(Make<ActorActionIdleStandDescription>());
}

GridPosition MoveRandomActorActivity::FindRandomGridPosition() const {
    const GridPosition here = gameActor->GetGridPosition();
    GridPositionProducer* producer = Wandering().randomGridPositionProducer;
    if (!producer) {
        return here;
    }
    // Refreshed once per round, before the draws. An empty draw ends the search at once, while an
    // unsuitable cell only uses up one try.
    producer->Refresh();
    for (int tries = 0; tries < kMaxTargetTries; ++tries) {
        const std::optional<GridPosition> cell = producer->GetGridPosition();
        if (!cell) {
            break;
        }
        if (*cell != here && GameGrid::IsGridPositionWalkableAndUnoccupied(*cell)) {
            return *cell;
        }
    }
    return here;
}

// The claim is made when the walk starts, not when it is queued. The idle stand that follows is no
// move, so the cell stays claimed until the next round or the removal.
void MoveRandomActorActivity::OnActionStarted() {
    if (const auto* move = As<ActorActionMove>(gameActor->CurrentAction()); move && move->IsWalking()) {
        gameActorGridPosition.Mark(move->GetTargetGridPosition());
    }
}

void MoveRandomActorActivity::OnRemoved() {
    gameActor->ActionStartedEvent.UnsubscribeAll(this);
    gameActorGridPosition.Free();
}

FollowPathWaypointsActorActivityDescription::FollowPathWaypointsActorActivityDescription(std::string waypointTag,
                                                                                         float speed)
    : waypointTag(std::move(waypointTag)), speed(speed) {}

ActorActivity* FollowPathWaypointsActorActivityDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<FollowPathWaypointsActorActivity>();
}

const FollowPathWaypointsActorActivityDescription& FollowPathWaypointsActorActivity::Route() const {
    return *As<FollowPathWaypointsActorActivityDescription>(description);
}

// Without a manager or a matching waypoint targetWaypoint stays null, and OnFrame then does
// nothing.
void FollowPathWaypointsActorActivity::StartActivity() {
    if (PedestrianWaypointsManager* waypoints = PedestrianWaypointsManager::Instance()) {
        StartFrom(waypoints->UseRandomWaypoint(Route().waypointTag));
    }
}

void FollowPathWaypointsActorActivity::OnFrame() {
    if (targetWaypoint && !gameActor->HasAction() && !TryQueueNextLeg(/*randomStartFrame=*/false)) {
        Respawn();
    }
}

void FollowPathWaypointsActorActivity::StartFrom(PathWaypoint* waypoint) {
    prevWaypoint = nullptr;
    targetWaypoint = waypoint;
    if (waypoint) {
        gameActor->SetGridPosition(waypoint->GetGridPosition());
        // The result can be ignored: if this waypoint has no links, the actor has no action on the
        // next frame and OnFrame respawns it.
        TryQueueNextLeg(/*randomStartFrame=*/true);
    }
}

// Reached only with a target set, so StartActivity has already found a manager. It asks with the
// spawn tag added first, then with the route's tag alone. If both fail, StartFrom clears the
// target and the walk stops.
void FollowPathWaypointsActorActivity::Respawn() {
    PedestrianWaypointsManager& waypoints = *PedestrianWaypointsManager::Instance();
    const std::string_view tag = Route().waypointTag;
    PathWaypoint* spawn = waypoints.UseRandomWaypoint(std::vector{PedestrianWaypointsManager::TAG_SPAWN, tag});
    StartFrom(spawn ? spawn : waypoints.UseRandomWaypoint(tag));
}

bool FollowPathWaypointsActorActivity::TryQueueNextLeg(bool randomStartFrame) {
    std::vector<PathWaypoint*> onward(targetWaypoint->linkedPoints.begin(), targetWaypoint->linkedPoints.end());
    // Filters a copy, so the waypoint's own links stay intact. Coming from B to a point linked to
    // B and C leaves just C; with B as its only link nothing is left, and the caller has to
    // respawn the actor.
    std::erase_if(onward, [this](PathWaypoint* link) { return !link || link == prevWaypoint.Get(); });
    if (onward.empty()) {
        return false;
    }
    // This must come before the new pick, which overwrites the point being left.
    prevWaypoint = targetWaypoint;
    targetWaypoint = Utils::RandomUtils::PickRandom(onward);

    const auto move = Make<ActorActionMoveDescription>(targetWaypoint->GetGridPosition());
    move->speed = Route().speed;
    move->randomStartFrame = randomStartFrame;
    QueueAction(move);
    return true;
}
