#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/physics/Geometry.h"

class Camera;
class SceneObject;

enum class GameCameraMode { TOP_DOWN, PERSPECTIVE };

/// The world's camera, for those who do not steer it.
namespace GameCamera {

/// Both are null while there is no main camera.
Camera* GetCamera();
SceneObject* Transform();
Vec3 Forward();

// The ground, here, is the colliders of the layer "Scroll". A ray that misses them gives none.
std::optional<Vec3> GetScreenPositionOnGround(Vec2 screenPosition);
std::optional<Vec3> GetMousePositionOnGround();
/// The pointer's place on the ground, with the pointer held off the screen's edges, where the HUD and the editing
/// buttons stand: what is dragged in the editing modes follows it.
std::optional<Vec3> GetEditingPointerOnGround();
std::optional<Vec3> GetViewportPointOnGround(Vec2 point);
std::optional<Vec3> GetRayPointOnGround(const Ray& ray);

// These outlive the scene.
Event<>& OnCameraRotated();
/// Raised again on every frame of a move that also turns.
Event<>& OnCameraMoveStart();
Event<>& OnCameraMoveCompleted();

void NotifyRotation();
void NotifyMoveStarted();
void NotifyMoveCompleted();

/// Looks straight down on the player's land, or goes back to the view from before that.
void SwitchMode(GameCameraMode mode);

}  // namespace GameCamera
