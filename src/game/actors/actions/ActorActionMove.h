#pragma once

#include <optional>

#include "game/actors/actions/ActorActionPlayAnimationTrigger.h"
#include "game/world/paths/PathFinding.h"

class ActorMover;

/// Walks to a cell or a rectangle, or as near to it as can be. Set the further fields after making it.
class ActorActionMoveDescription : public ActorActionPlayAnimationTriggerDescription {
public:
    ActorActionMoveDescription();
    explicit ActorActionMoveDescription(GridPosition target, bool running = false);
    /// Along a path that starts where the actor stands. Without a trigger it plays the bare Walk.
    ActorActionMoveDescription(GridPath path, bool running, TriggerDescription* walkTrigger = nullptr);

    void DeclareFields(XmlFields& fields) override;
    GridPosition TargetGridPosition() const { return {targetGridX, targetGridY}; }

    /// Above 0, the most cells of the path that are kept, the first included.
    int maxDistance = 0;
    /// Both ends included.
    int targetGridX = 0;
    int targetGridY = 0;
    int targetGridXMax = 0;
    int targetGridYMax = 0;
    /// Takes the place of the target. The walk uses it up.
    std::optional<GridPath> path;
    bool running = false;
    /// Cells a second; without one, that of walking or running.
    float speed = 0;
    /// So that a crowd does not march in step.
    bool randomStartFrame = false;

protected:
    ActorAction* CreateComponent(GameActor& gameActor) override;
};

class ActorActionMove : public ActorAction {
public:
    ActorActionMoveDescription* GetMoveDescription() const { return As<ActorActionMoveDescription>(description); }
    bool IsWalking() const { return actorMover; }
    /// The last cell of the walk, or else the actor's.
    GridPosition GetTargetGridPosition() const;

    void OnEnabled() override;

protected:
    void StartAction() override;
    void OnCancelled() override;
    void OnRemoved() override;

private:
    GridPath PlanPath();
    Task Animate();

    Ref<ActorMover> actorMover;
    TaskHandle animating;
};
