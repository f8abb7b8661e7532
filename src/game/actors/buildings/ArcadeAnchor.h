#pragma once

#include <string>
#include <vector>

#include "game/actors/buildings/GameActorAnchor.h"
#include "game/world/ground/GridPosition.h"

class ActorActivityDescription;
class IRoom;

/// A point beside an anchor, from which an actor steps onto it.
class InteractiveEntryPoint : public Component {
public:
    GridPosition GetGridPosition() const;
    bool IsWalkable() const;
};

/// A seat or a place to stand at a building. When its model goes, the uses of it end and its occupier is set down.
class ArcadeAnchor : public GameActorAnchor {
public:
    /// The actor whose use of it is queued.
    GameActor* GameActorReserving() const { return gameActorReserving; }
    void SetGameActorReserving(GameActor* actor);
    bool IsReserved() const { return gameActorReserving; }
    GameActor* GetOccupierOrGameActorReserving() const;

    bool IsFree() const;
    /// It lies outside its building's footprint, on a cell where nobody can stand.
    bool IsBlocked() const;
    bool IsInsideItsBounds() const;

    GridPosition GetGridPosition() const;
    IRoom* GetRoom() const;
    /// Of a random entry point, or else its own.
    GridPosition GetEntryPosition() const;
    /// Where a walk to it from `start` should end.
    GridPosition GetClosestWalkableEntryPosition(GridPosition start) const;
    const std::string& GetAnimationParameterName() const;

    bool IsUseBuildingActivityUsingThisAnchor(const ActorActivityDescription* activity) const;
    /// False when it is not occupied.
    bool TryRemoveOccupierActivity();
    void TryKickGameActorReserving();
    void TryKickGameActorReservingOrOccupier();

    void DeclareFields(Fields& fields) override;
    void OnDestroyed() override;

private:
    void RemoveUsesBy(GameActor& actor);

    std::vector<Ref<InteractiveEntryPoint>> entryPoints;
    Ref<GameActor> gameActorReserving;
};
