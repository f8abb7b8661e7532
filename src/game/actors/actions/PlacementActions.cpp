/*
 * Places or turns an actor, with nothing left running afterwards. Some steps do their work in
 * Perform; the two rotating steps add a component instead, which turns the actor in StartAction
 * and removes itself there. Steps that can be read from XML declare their fields first and use
 * them when they run, and the facing attributes are shared through one embedded description.
 */
#include "game/actors/actions/PlacementActions.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/world/cameras/GameCamera.h"

void FaceDirectionDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    DeclareFacing(fields);
}

// Leaves out the base fields, since an owner such as SetGridPositionActionDescription has already
// declared its own on the same XmlFields.
void FaceDirectionDescription::DeclareFacing(XmlFields& fields) {
    fields.Attribute("faceAngle", faceAngle);
    fields.AnyCaseAttribute("faceDirection", faceDirection);
}

void FaceDirectionDescription::Apply(GameActor& gameActor) const {
    // Presence counts, not value: an angle of 0 is still applied and still overrides
    // faceDirection.
    if (faceAngle) {
        gameActor.FaceAngle(*faceAngle);
    } else if (faceDirection) {
        gameActor.SetFaceDirection(*faceDirection);
    }
}

void SetGridPositionActionDescription::DeclareFields(XmlFields& fields) {
    InstantActionDescription::DeclareFields(fields);
    fields.Attribute("gridX", cell.x);
    fields.Attribute("gridY", cell.y);
    facing.DeclareFacing(fields);
}

void SetGridPositionActionDescription::Perform(GameActor& gameActor) {
    gameActor.SetGridPosition(cell);
    facing.Apply(gameActor);
}

void SetPositionActionDescription::DeclareFields(XmlFields& fields) {
    InstantActionDescription::DeclareFields(fields);
    fields.Attribute("offsetX", offset.x);
    fields.Attribute("offsetY", offset.y);
    fields.Attribute("offsetZ", offset.z);
}

void SetPositionActionDescription::Perform(GameActor& gameActor) {
    // The offset adds to the current position, so it accumulates: (0, 0, 1) performed twice from
    // (2, 0, 3) ends at (2, 0, 5).
    gameActor.Object()->SetPosition(gameActor.Object()->Position() + offset);
}

FaceDirectionActorActionDescription::FaceDirectionActorActionDescription(std::optional<FaceDirection> direction) {
    facing.faceDirection = direction;
}

void FaceDirectionActorActionDescription::DeclareFields(XmlFields& fields) {
    InstantActionDescription::DeclareFields(fields);
    facing.DeclareFacing(fields);
}

void FaceGridPositionActorActionDescription::Perform(GameActor& gameActor) {
    gameActor.FaceGridPosition(cell);
}

ActorAction* RotateActorTowardsGridPositionDescription::CreateComponent(GameActor& gameActor) {
    return gameActor.Object()->Add<RotateActorTowardsGridPosition>();
}

// Needs two different cells, as the same cell twice gives a zero vector, which has no direction to
// look in. Turn checks this first.
Quat RotateActorTowardsGridPosition::CreateRotationTowardsGridPosition(GridPosition from, GridPosition to) {
    return LookRotation(GameActor::GetActorPositionFromGridPosition(to) -
                        GameActor::GetActorPositionFromGridPosition(from));
}

void RotateActorTowardsGridPosition::Turn(GameActor& actor, GridPosition towards) {
    const GridPosition from = actor.GetGridPosition();
    if (from != towards) {
        actor.Object()->SetRotation(CreateRotationTowardsGridPosition(from, towards));
    }
}

void RotateActorTowardsGridPosition::StartAction() {
    Turn(*gameActor, As<RotateActorTowardsGridPositionDescription>(description)->gridPosition);
    Remove();
}

ActorAction* RotateActorTowardsCameraDescription::CreateComponent(GameActor& gameActor) {
    return gameActor.Object()->Add<RotateActorTowardsCamera>();
}

void RotateActorTowardsCamera::StartAction() {
    if (const SceneObject* camera = GameCamera::Transform()) {
        const Vec3 towards = camera->Position() - Object()->Position();
        // Dropping the height difference keeps the actor upright: a camera offset of (3, 5, 4)
        // gives the direction (3, 0, 4).
        Object()->SetRotation(LookRotation({towards.x, 0, towards.z}));
    }
    // Runs without a camera too, so that the queue is not held up.
    Remove();
}
