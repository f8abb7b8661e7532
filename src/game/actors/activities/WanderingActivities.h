#pragma once

#include <optional>
#include <string>

#include "game/actors/activities/ActorActivity.h"
#include "game/actors/activities/CellClaim.h"

class GridPositionProducer;
class PathWaypoint;

class MoveRandomActorActivityDescription : public ActorActivityDescription {
public:
    /// Without a producer the actor only stands. For both numbers, 0 is no limit.
    MoveRandomActorActivityDescription(GridPositionProducer* producer, int loopCount, int maxDistance);

    const Ptr<GridPositionProducer> randomGridPositionProducer;
    const int loopCount;
    const int maxDistance;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// Rounds of strolling to a random cell and standing there for a while.
class MoveRandomActorActivity : public ActorActivity {
public:
    bool IsDefaultActivity() const override { return true; }
    bool IsValidDestination(GridPosition cell) override;

    void OnFrame() override;

protected:
    void StartActivity() override;
    void OnRemoved() override;

private:
    const MoveRandomActorActivityDescription& Wandering() const;
    void CreateNextActions();
    GridPosition FindRandomGridPosition() const;
    void OnActionStarted();

    std::optional<int> roundsLeft;
    CellClaim gameActorGridPosition;
};

class FollowPathWaypointsActorActivityDescription : public ActorActivityDescription {
public:
    FollowPathWaypointsActorActivityDescription(std::string waypointTag, float speed);

    const std::string waypointTag;
    const float speed;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// Follows the waypoints for ever without turning back. At a dead end the actor comes in again somewhere else.
class FollowPathWaypointsActorActivity : public ActorActivity {
public:
    void OnFrame() override;

protected:
    void StartActivity() override;

private:
    const FollowPathWaypointsActorActivityDescription& Route() const;
    void StartFrom(PathWaypoint* waypoint);
    void Respawn();
    bool TryQueueNextLeg(bool randomStartFrame);

    Ref<PathWaypoint> prevWaypoint;
    Ref<PathWaypoint> targetWaypoint;
};
