#pragma once

#include <optional>
#include <vector>

#include "engine/physics/BoxCollider.h"

class Camera;

/// Where the player is pointing, and at what. Rays hit only what the given camera sees.
namespace Utils::InputUtils {

/// The first finger, else the mouse, held within the screen.
Vec2 GetCurrentTouchOrMouseScreenPosition();
Ray GetCurrentTouchOrMouseRay(const Camera* camera);
Ray MainCameraInputRay();
/// The nearest, or null.
SceneObject* GetCurrentTouchOrMouseRaycastHitSceneObject(const Camera* camera);
/// Nearest first.
std::vector<SceneObject*> GetAllTouchOrMouseRaycastHitSceneObjects(const Camera* camera);
/// Against the object's own collider alone.
std::optional<RayHit> GetCurrentTouchOrMouseRaycastHit(const Camera* camera, const SceneObject* object);
bool IsTouchOverSceneObject(int touchIndex, const Camera* camera, const SceneObject* object);
/// Whether the current pointer is on the target or on a click proxy of it, covered or not.
bool IsOverTarget(const SceneObject* target);
bool IsOutOfViewFrustum(Vec3 screenPosition);

/// The pixels that two fingers have moved apart since the last call, which is made once a frame. Without two fingers
/// the mouse wheel stands in.
float GetPinchZoomDistance();
/// The same for the degrees that they have turned, anticlockwise; a drag with the right button stands in.
float GetPinchRotateAngle();

bool IsTouchScreenTapped();
bool IsTouchScreenTapped(int touchIndex);
/// The first finger's movement in this frame, in pixels; none when it is still.
std::optional<Vec2> GetLastTouchMoveSpeed();
/// Its direction, anticlockwise from the x axis.
std::optional<float> GetLastTouchMoveAngle();
Vec3 GetAcceleration();
bool IsTouchInterface();

}  // namespace Utils::InputUtils
