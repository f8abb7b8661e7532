/*
 * Gives other code the main camera, the ground under a screen point and the events of camera
 * moves, without tying it to a controller. The ground queries all end in GetRayPointOnGround,
 * which asks physics for the nearest hit. Whoever moves the camera reports it through the Notify
 * functions, which fire the events kept in the per-run State. SwitchMode uses the same State to
 * remember the view that it has to return to.
 */
#include "game/world/cameras/GameCamera.h"

#include "engine/base/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/rooms/RoomWallState.h"

namespace GameCamera {

namespace {

constexpr float kTopDownHeight = 100;
constexpr float kStraightDown = 90;

struct GameCameraState {
    // The camera that was moved, which need not be the main one any more when the view is
    // restored.
    Ref<SceneObject> camera;
    Vec3 position;
    Quat rotation;
    RoomWallState wallState;
};

struct State {
    Event<> rotated;
    Event<> moveStarted;
    Event<> moveCompleted;
    // Filled exactly while the top-down view is on, so it also serves as the flag for that mode.
    std::optional<GameCameraState> prevState;
};

}  // namespace

Camera* GetCamera() {
    return Camera::Main();
}

SceneObject* Transform() {
    const Camera* camera = GetCamera();
    return camera ? camera->Object() : nullptr;
}

Vec3 Forward() {
    const SceneObject* camera = Transform();
    // The world's forward stands in when there is no camera, so callers always get a direction.
    return camera ? camera->Forward() : Axis::kForward;
}

std::optional<Vec3> GetScreenPositionOnGround(Vec2 screenPosition) {
    const Camera* camera = GetCamera();
    return camera ? GetRayPointOnGround(camera->RayThroughScreen(screenPosition)) : std::nullopt;
}

std::optional<Vec3> GetMousePositionOnGround() {
    return GetScreenPositionOnGround(Utils::InputUtils::GetCurrentTouchOrMouseScreenPosition());
}

std::optional<Vec3> GetEditingPointerOnGround() {
    // Shares of the screen's width and height that the pointer of a building or a wallpaper in hand stays out of.
    constexpr float VIEWPORT_LEFT_BORDER_SIZE = 0.2f;
    constexpr float VIEWPORT_RIGHT_BORDER_SIZE = 0.1f;
    // At the top and at the bottom.
    constexpr float VIEWPORT_BORDER_SIZE = 0.1f;
    const Camera* camera = GetCamera();
    if (!camera) {
        return std::nullopt;
    }
    const Vec2 screen(camera->PixelWidth(), camera->PixelHeight());
    // On a screen of 1000 by 500 pixels the pointer is held between 200 and 900 across and between
    // 50 and 450 in height.
    const Vec2 lowest = screen * Vec2(VIEWPORT_LEFT_BORDER_SIZE, VIEWPORT_BORDER_SIZE);
    const Vec2 highest = screen * Vec2(1 - VIEWPORT_RIGHT_BORDER_SIZE, 1 - VIEWPORT_BORDER_SIZE);
    return GetScreenPositionOnGround(
        glm::clamp(Utils::InputUtils::GetCurrentTouchOrMouseScreenPosition(), lowest, highest));
}

std::optional<Vec3> GetViewportPointOnGround(Vec2 point) {
    const Camera* camera = GetCamera();
    return camera ? GetRayPointOnGround(camera->RayThroughViewport(point)) : std::nullopt;
}

std::optional<Vec3> GetRayPointOnGround(const Ray& ray) {
    const Camera* camera = GetCamera();
    if (!camera) {
        return std::nullopt;
    }
    // The camera is needed even for a ready-made ray, as its far clip limits the search: ground
    // beyond what it can draw counts as a miss.
    const std::optional<RayHit> hit = Physics::NearestHit(ray, camera->FarClip(), Layers::Mask("Scroll"));
    return hit ? std::optional(hit->point) : std::nullopt;
}

Event<>& OnCameraRotated() {
    return PerRun<State>().rotated;
}

Event<>& OnCameraMoveStart() {
    return PerRun<State>().moveStarted;
}

Event<>& OnCameraMoveCompleted() {
    return PerRun<State>().moveCompleted;
}

void NotifyRotation() {
    OnCameraRotated().Fire();
}

void NotifyMoveStarted() {
    OnCameraMoveStart().Fire();
}

void NotifyMoveCompleted() {
    OnCameraMoveCompleted().Fire();
}

void SwitchMode(GameCameraMode mode) {
    std::optional<GameCameraState>& saved = PerRun<State>().prevState;
    SceneObject* camera = Transform();
    // Nothing happens if a view is saved already. A second call would otherwise save the top-down
    // view itself, and the way back would be lost.
    if (mode == GameCameraMode::TOP_DOWN && !saved && camera) {
        // Has to come before the changes below, which overwrite the very values that are saved
        // here.
        saved = {camera, camera->Position(), camera->Rotation(), RoomWallStateManager::State()};
        RoomWallStateManager::SetState(RoomWallState::Down);
        camera->SetEuler({kStraightDown, 0, 0});
        camera->SetLocalPosition(GameGrid::GetUnlockedCenter(kTopDownHeight));
    } else if (mode == GameCameraMode::PERSPECTIVE && saved) {
        // The camera may be gone by now. The walls are put back and the saved view is dropped all
        // the same, so that the next top-down switch can work.
        if (saved->camera) {
            saved->camera->SetPosition(saved->position);
            saved->camera->SetRotation(saved->rotation);
        }
        RoomWallStateManager::SetState(saved->wallState);
        saved.reset();
    }
}

}  // namespace GameCamera
