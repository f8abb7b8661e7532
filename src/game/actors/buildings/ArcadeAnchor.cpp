/*
 * Tracks one place at a building through two claims, a reservation kept here and an occupier kept
 * by the base class, and works out whether the place is free and where a walk to it should end.
 * Actors are turned out through their activities: the uses that target this anchor are removed
 * from the actor, and the kick methods do not write either claim themselves. Positions are read
 * from the scene object at each call, so they follow the model when it moves.
 */
#include "game/actors/buildings/ArcadeAnchor.h"

#include "engine/templates/Fields.h"
#include "game/actors/AIUtils.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/UseInteractiveBuilding.h"
#include "game/actors/buildings/InteractiveBuilding.h"
#include "game/foundation/shell/MainController.h"
#include "game/world/buildings/Building.h"
#include "game/world/ground/GameGrid.h"

namespace {

constexpr int kEntrySearchDistance = 5;

}  // namespace

GridPosition InteractiveEntryPoint::GetGridPosition() const {
    return GameGrid::FromWorldPosition(Object()->Position());
}

bool InteractiveEntryPoint::IsWalkable() const {
    return GameGrid::IsGridPositionWalkableAndUnoccupied(GetGridPosition());
}

void ArcadeAnchor::DeclareFields(Fields& fields) {
    fields.Add("entryPoints", entryPoints);
}

void ArcadeAnchor::OnDestroyed() {
    if (!MainController::IsPlaying() || !GameGrid::Instance()) {
        return;
    }
    // Both claims are ended one after the other, since one actor may occupy the anchor while
    // another has it reserved. TryKickGameActorReservingOrOccupier would stop at the occupier.
    TryRemoveOccupierActivity();
    TryKickGameActorReserving();
    // Whoever is still attached would be destroyed with the model.
    DetachOccupier();
}

void ArcadeAnchor::SetGameActorReserving(GameActor* actor) {
    gameActorReserving = actor;
    if (!actor) {
        return;
    }
    // Climbs from the anchor's own object to the root and tells each interactive building on the
    // way, so that HasReservedAnchor can answer from a short list. The end of a reservation is not
    // reported, because a null actor returns above.
    for (SceneObject* object = Object(); object; object = object->Parent()) {
        if (InteractiveBuilding* building = object->Get<InteractiveBuilding>()) {
            building->NoteReservation(*this);
        }
    }
}

GameActor* ArcadeAnchor::GetOccupierOrGameActorReserving() const {
    return IsOccupied() ? Occupier() : GameActorReserving();
}

bool ArcadeAnchor::IsFree() const {
    return !IsReserved() && !IsOccupied() && !IsBlocked();
}

bool ArcadeAnchor::IsBlocked() const {
    // A seat within its building's footprint does not count as blocked, even though the grid may
    // report that cell as taken.
    return !GameGrid::IsGridPositionWalkableAndUnoccupied(GetGridPosition()) && !IsInsideItsBounds();
}

bool ArcadeAnchor::IsInsideItsBounds() const {
    const Building* building = Object()->GetInParents<Building>();
    return building && building->GetBoundsOnGrid().Contains(GetGridPosition());
}

GridPosition ArcadeAnchor::GetGridPosition() const {
    return GameGrid::FromWorldPosition(Object()->Position());
}

IRoom* ArcadeAnchor::GetRoom() const {
    return GameGrid::GetRoom(GetGridPosition());
}

GridPosition ArcadeAnchor::GetEntryPosition() const {
    return AIUtils::GetGridPositionFromEntryPoints(entryPoints).value_or(GetGridPosition());
}

GridPosition ArcadeAnchor::GetClosestWalkableEntryPosition(GridPosition start) const {
    const GridPosition entry = GetEntryPosition();
    // The first search keeps to the anchor's room, so that the walk does not end on the far side
    // of a wall. When it finds nothing, the second one looks around the same entry cell without
    // regard to room or start.
    const std::optional<GridPosition> inRoom = AIUtils::FindClosestWalkableGridPositionInSameRoom(
        entry, kEntrySearchDistance, /*isDoorBuildingTileAllowed=*/true, start, GetRoom(), /*isOriginAllowed=*/true);
    return inRoom ? *inRoom : AIUtils::FindClosestWalkableGridPosition(entry, kEntrySearchDistance);
}

const std::string& ArcadeAnchor::GetAnimationParameterName() const {
    return Object()->Name();
}

bool ArcadeAnchor::IsUseBuildingActivityUsingThisAnchor(const ActorActivityDescription* activity) const {
    const auto* use = As<UseInteractiveBuildingDescription>(activity);
    return use && use->UsesAnchor(this);
}

bool ArcadeAnchor::TryRemoveOccupierActivity() {
    if (!IsOccupied()) {
        return false;
    }
    RemoveUsesBy(*Occupier());
    return true;
}

void ArcadeAnchor::TryKickGameActorReserving() {
    if (gameActorReserving) {
        RemoveUsesBy(*gameActorReserving);
    }
}

void ArcadeAnchor::TryKickGameActorReservingOrOccupier() {
    // With A as occupier and B holding the reservation, only A's uses are removed. B is turned out
    // only when nobody occupies the anchor.
    if (!TryRemoveOccupierActivity()) {
        TryKickGameActorReserving();
    }
}

void ArcadeAnchor::RemoveUsesBy(GameActor& actor) {
    // The filter spares whatever else the actor has queued, including uses of other anchors.
    actor.RemoveAllActivities(
        [this](ActorActivityDescription& activity) { return IsUseBuildingActivityUsingThisAnchor(&activity); });
}
