/*
 * Walks an actor along a list of cells, in a straight line from one centre to the next. Each frame
 * moves the object towards the front cell of the path; on arrival that cell is dropped and the
 * next becomes the front. While it walks, the front therefore counts as the actor's current cell,
 * and new searches start from it.
 */
#include "game/actors/ActorMover.h"

#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/kinds/WallBuilding.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/paths/GamePathFinding.h"

namespace {

/// A step that reaches or passes the target lands on it, and so does no step at all.
float StepTowards(float from, float step, float target) {
    const float next = from + step;
    // From 2.9 with a step of 0.2 towards 3, next would be 3.1, so exactly 3 comes back.
    const bool fallsShort = (step > 0 && next < target) || (step < 0 && next > target);
    return fallsShort ? next : target;
}

}  // namespace

ActorMover* ActorMover::StartActorMover(GameActor& actor, float moveSpeed) {
    ActorMover* mover = actor.Object()->Add<ActorMover>();
    mover->gameActor = &actor;
    mover->moveSpeed = moveSpeed;
    return mover;
}

void ActorMover::SetPath(GridPath cells) {
    const bool wasWalking = path.has_value();
    path = std::move(cells);
    // During a walk the front of the new path is still to be reached, so OnFrame goes there first.
    // Starting the next cell here would skip it and cut the corner.
    if (!wasWalking || path->empty()) {
        StartNextInPath();
    }
}

bool ActorMover::SetTarget(GridPosition cell) {
    return TryTakePath(GamePathFinding::Instance().FindPath(GetCurrentGridPosition(), cell));
}

bool ActorMover::SetTarget(const GridRect& area, const std::vector<GridPosition>& excludedCells) {
    // The last cell inside the area: with XMax() at 6, the highest x is 5.
    const GridPosition highest{area.XMax() - 1, area.YMax() - 1};
    return TryTakePath(GamePathFinding::Instance().FindPath(GetCurrentGridPosition(), area.Position(), highest,
                                                            excludedCells, /*findClosestPath=*/false));
}

bool ActorMover::TryTakePath(std::optional<GridPath> found) {
    if (!found) {
        return false;
    }
    SetPath(std::move(*found));
    return true;
}

GridPosition ActorMover::GetCurrentGridPosition() const {
    return path && !path->empty() ? path->front() : gameActor->GetGridPosition();
}

GridPosition ActorMover::GetTargetGridPosition() const {
    return path && !path->empty() ? path->back() : gameActor->GetGridPosition();
}

void ActorMover::StartNextInPath() {
    if (cancelled) {
        Finish();
        return;
    }
    // The front has just been reached, so one cell left means arrival. With A, B, C the walk drops
    // A, then B, and ends at C. The path is reset before the event, so listeners already see the
    // walk as over.
    if (!path || path->size() < 2) {
        path.reset();
        Finish();
        return;
    }
    path->erase(path->begin());
    const GridPosition next = path->front();
    gameActor->FaceGridPosition(next);
    // Buildings are told when the actor sets off for their cell, not when it gets there.
    NotifyBuildingsAt(next);
}

void ActorMover::NotifyBuildingsAt(GridPosition cell) {
    if (Building* building = As<Building>(GameGrid::GetBuildingAtGridPosition(cell))) {
        building->NotifyGameActorEntered(gameActor);
    }
    for (const WallBuilding* inWall : GameGrid::GetDoubleSidedWallBuildingsAtGridPosition(cell)) {
        inWall->GetBuilding()->NotifyGameActorEntered(gameActor);
    }
}

void ActorMover::Finish() {
    finishEvent.Fire();
}

void ActorMover::OnFrame() {
    if (!path || path->empty()) {
        return;
    }
    const Vec2 target = GameActor::GetActorPosition2DFromGridPosition(path->front());
    const Vec3 position = Object()->Position();
    // Normalizing keeps diagonal walks at the same speed. The grid's y runs along the world's z.
    const Vec2 step = Normalized(target - Vec2(position.x, position.z)) * Frame::Delta() * moveSpeed;
    const Vec2 next(StepTowards(position.x, step.x, target.x), StepTowards(position.z, step.y, target.y));
    Object()->SetPosition({next.x, position.y, next.y});
    // Exact comparison works because StepTowards returns the target itself on arrival.
    if (next == target) {
        StartNextInPath();
    }
}
