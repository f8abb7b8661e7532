/*
 * Turns the camera by a fixed step on each frame while the button is held; OnPress only records
 * the state, and OnFrame does nothing without a ground.
 */
#include "game/ui/hud/RotateWorldButton.h"

#include "engine/templates/Fields.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

namespace {
constexpr float kDegreesPerFrame = 5;
}

void RotateWorldButton::DeclareFields(Fields& fields) {
    fields.Operation("OnPress", &RotateWorldButton::OnPress);
}

void RotateWorldButton::OnFrame() {
    if (const GameGround* ground = GameGround::Instance(); ground && isDown) {
        ground->GetMoveCamera()->RotateBy(kDegreesPerFrame);
    }
}
