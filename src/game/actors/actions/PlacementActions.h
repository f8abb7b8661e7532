#pragma once

// Steps that put an actor somewhere, or turn it, in no time.

#include <optional>

#include "game/actors/FaceDirection.h"
#include "game/actors/actions/InstantActions.h"
#include "game/world/ground/GridPosition.h"

/// The attributes "faceAngle" and "faceDirection". The angle wins, and with neither the actor stays as it is.
class FaceDirectionDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    /// For an element that is read by another description.
    void DeclareFacing(XmlFields& fields);
    void Apply(GameActor& gameActor) const;

    std::optional<FaceDirection> faceDirection;
    std::optional<float> faceAngle;
};

class SetGridPositionActionDescription : public InstantActionDescription {
public:
    explicit SetGridPositionActionDescription(GridPosition cell = {}) : cell(cell) {}
    void DeclareFields(XmlFields& fields) override;

protected:
    void Perform(GameActor& gameActor) override;

private:
    GridPosition cell;
    FaceDirectionDescription facing;
};

/// Shifts the actor from where it is.
class SetPositionActionDescription : public InstantActionDescription {
public:
    explicit SetPositionActionDescription(Vec3 offset = {}) : offset(offset) {}
    void DeclareFields(XmlFields& fields) override;

protected:
    void Perform(GameActor& gameActor) override;

private:
    Vec3 offset;
};

class FaceDirectionActorActionDescription : public InstantActionDescription {
public:
    explicit FaceDirectionActorActionDescription(std::optional<FaceDirection> direction = {});
    void DeclareFields(XmlFields& fields) override;

protected:
    void Perform(GameActor& gameActor) override { facing.Apply(gameActor); }

private:
    FaceDirectionDescription facing;
};

class FaceGridPositionActorActionDescription : public InstantActionDescription {
public:
    explicit FaceGridPositionActorActionDescription(GridPosition cell) : cell(cell) {}

protected:
    void Perform(GameActor& gameActor) override;

private:
    GridPosition cell;
};

class RotateActorTowardsGridPositionDescription : public ActorActionDescription {
public:
    explicit RotateActorTowardsGridPositionDescription(GridPosition cell) : gridPosition(cell) {}

    const GridPosition gridPosition;

protected:
    ActorAction* CreateComponent(GameActor& gameActor) override;
};

/// Turns the actor as if it stood in the middle of its cell.
class RotateActorTowardsGridPosition : public ActorAction {
public:
    static Quat CreateRotationTowardsGridPosition(GridPosition from, GridPosition to);
    /// Leaves an actor that is on that very cell as it is.
    static void Turn(GameActor& actor, GridPosition towards);

protected:
    void StartAction() override;
};

class RotateActorTowardsCameraDescription : public ActorActionDescription {
protected:
    ActorAction* CreateComponent(GameActor& gameActor) override;
};

class RotateActorTowardsCamera : public ActorAction {
protected:
    void StartAction() override;
};
