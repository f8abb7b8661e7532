/*
 * Sends the camera to a point and keeps input off for the length of the move. The base class does
 * the work and asks its subclass for the target, distance and duration; MoveCameraGameAction reads
 * them from its description, which is filled from XML or by GameActionQueue::QueueMoveCamera.
 */
#include "game/quests/actions/MoveCameraGameAction.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/quests/scripts/InputScriptDescriptions.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

void MoveCameraGameActionDescription::DeclareFields(XmlFields& fields) {
    GameActionDescription::DeclareFields(fields);
    fields.Attribute("x", x);
    fields.Attribute("y", y);
    fields.Attribute("distance", distance);
    fields.Attribute("duration", duration);
    fields.Attribute("priority", priority);
}

void MoveCameraBaseGameAction::StartGameAction() {
    const Ref<GameGround> ground = GameGround::Instance();
    ground->GetMoveCamera()->CenterZoomRotate(GetX(), GetY(), GetDistance(), {}, {}, GetDuration());
    StartTask(WaitForMove());
}

Task MoveCameraBaseGameAction::WaitForMove() {
    DisableInputsScriptDescription::Execute();
    // Timed by the duration that the camera was given; the camera itself is not asked whether it
    // has arrived.
    co_await Seconds(GetDuration());
    // Input comes back before the completion, which destroys this component.
    EnableInputsScriptDescription::Execute();
    OnGameActionCompleted();
}

std::optional<float> MoveCameraGameAction::GetDistance() const {
    // A description that sets no distance has 0 and so gives none; 12 gives 12.
    return Move().distance > 0 ? std::optional(Move().distance) : std::nullopt;
}
