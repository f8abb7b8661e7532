/*
 * Moves the camera to a place with ground input off, waits frame by frame until it stands still,
 * then turns input on, runs the callback and raises OpenEvent.
 */
#include "game/ui/tooltips/ToolTipLink.h"

#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

namespace {

constexpr float kCameraSpeed = 15;
constexpr float kLongestMoveSeconds = 1;

}  // namespace

void ToolTipLink::FocusCamera(Vec3 target, float zoomDistance, std::function<void()> arrived) {
    const Ref<GameGround> ground = GameGround::Instance();
    ground->EnableInput(false);
    ground->GetMoveCamera()->CenterAndZoomWithSpeed(target.x, target.z, zoomDistance, kCameraSpeed,
                                                    kLongestMoveSeconds);
    ground->StartTask(WaitForCamera(std::move(arrived)));
}

Task ToolTipLink::WaitForCamera(std::function<void()> arrived) {
    const Ref<GameGround> ground = GameGround::Instance();
    // Not by the camera's event, which a move that is cut short never raises.
    while (ground->GetMoveCamera()->IsTweening()) {
        co_await NextFrame();
    }
    // Input returns before the callback, so an exception there cannot leave it off.
    ground->EnableInput(true);
    try {
        arrived();
    } catch (...) {
        // The event is raised on failure too, since the action queue waits for it; the exception
        // then travels on.
        FireOpenEvent();
        throw;
    }
    FireOpenEvent();
}
