#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/world/paths/PathFinding.h"

class GameActor;

/// Walks an actor from cell to cell. An actor that carries one is moving.
class ActorMover : public Component {
public:
    /// The speed is in cells a second. Nothing moves until there is a path.
    static ActorMover* StartActorMover(GameActor& actor, float moveSpeed);

    float MoveSpeed() const { return moveSpeed; }
    /// The cells still to reach; none before and after the walk.
    const std::optional<GridPath>& Path() const { return path; }
    /// Its first cell is the one that the actor stands on.
    void SetPath(GridPath cells);
    /// Both change nothing when there is no way there.
    bool SetTarget(GridPosition cell);
    bool SetTarget(const GridRect& area, const std::vector<GridPosition>& excludedCells);

    GridPosition GetCurrentGridPosition() const;
    GridPosition GetTargetGridPosition() const;

    void StartNextInPath();
    /// Both end the walk where the actor stands.
    void Cancel() { Finish(); }
    void Finish();

    void OnFrame() override;

    Event<> finishEvent;
    /// Ends the walk at the next cell.
    bool cancelled = false;

private:
    bool TryTakePath(std::optional<GridPath> found);
    void NotifyBuildingsAt(GridPosition cell);

    float moveSpeed = 0;
    Ref<GameActor> gameActor;
    std::optional<GridPath> path;
};
