/*
 * Turns raw input into screen positions, rays, hit objects and gestures. Picking sends a ray
 * through a camera from the pointer or a touch, and tests it against the physics world or a single
 * BoxCollider. The pinch functions compare the fingers with where they were at the previous call,
 * so their results depend on how often they are called. That earlier position is kept in
 * PinchState, per run.
 */
#include "game/foundation/utils/InputUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Pointers.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/utils/MathUtils.h"
#include "sdk/device/Device.h"

namespace Utils::InputUtils {
namespace {

constexpr float kPinchPixelsPerWheelStep = 60;

/// Each is zero while no pinch is under way.
struct PinchState {
    // Each gesture has its own copy because reading it also overwrites it; with a shared one,
    // whichever function ran second in a frame would measure no change.
    Vec2 lastPinchZoomVector;
    Vec2 lastPinchRotateVector;
};

// Points from the second touch to the first. Any number of touches other than two gives zero,
// which the callers read as no pinch.
Vec2 PinchVector() {
    const std::vector<Touch>& touches = Input::Touches();
    return touches.size() == 2 ? touches[0].position - touches[1].position : Vec2();
}

// Null for an index outside the current touches, which the callers treat as no touch.
const Touch* FindTouch(int index) {
    return index >= 0 && index < std::ssize(Input::Touches()) ? &Input::Touches()[index] : nullptr;
}

std::vector<SceneObject*> ObjectsAt(const Camera* camera, Vec2 pixels) {
    std::vector<SceneObject*> objects;
    for (const RayHit& hit : Physics::AllHits(camera->RayThroughScreen(pixels), kNoLimit, camera->CullingMask())) {
        objects.push_back(hit.object);
    }
    return objects;
}

}  // namespace

Vec2 GetCurrentTouchOrMouseScreenPosition() {
    return glm::clamp(Input::PointerPosition(), Vec2(), Screen::Size());
}

Ray GetCurrentTouchOrMouseRay(const Camera* camera) {
    return camera->RayThroughScreen(GetCurrentTouchOrMouseScreenPosition());
}

Ray MainCameraInputRay() {
    // Unlike GetCurrentTouchOrMouseRay, this does not hold the position within the screen.
    return Ref<Camera>(Camera::Main())->RayThroughScreen(Input::PointerPosition());
}

SceneObject* GetCurrentTouchOrMouseRaycastHitSceneObject(const Camera* camera) {
    const auto hit = Physics::NearestHit(GetCurrentTouchOrMouseRay(camera), kNoLimit, camera->CullingMask());
    return hit ? hit->object : nullptr;
}

std::vector<SceneObject*> GetAllTouchOrMouseRaycastHitSceneObjects(const Camera* camera) {
    return ObjectsAt(camera, GetCurrentTouchOrMouseScreenPosition());
}

std::optional<RayHit> GetCurrentTouchOrMouseRaycastHit(const Camera* camera, const SceneObject* object) {
    auto* collider = object->Get<BoxCollider>();
    // An object without a BoxCollider gives no hit, and the far clip distance limits the length of
    // the cast.
    return collider ? collider->Cast(GetCurrentTouchOrMouseRay(camera), camera->FarClip()) : std::nullopt;
}

bool IsTouchOverSceneObject(int touchIndex, const Camera* camera, const SceneObject* object) {
    const Touch* touch = FindTouch(touchIndex);
    auto* collider = object->Get<BoxCollider>();
    return touch && collider && collider->Cast(camera->RayThroughScreen(touch->position));
}

bool IsOverTarget(const SceneObject* target) {
    const Camera* eventCamera = Pointers::EventCamera();
    // The event camera serves only if it sees the target's layer; otherwise the main camera is
    // used, and with no camera at all the answer is false.
    const Camera* camera = eventCamera && eventCamera->Sees(target->Layer()) ? eventCamera : Camera::Main();
    return camera && std::ranges::any_of(ObjectsAt(camera, Pointers::Current().position), [target](SceneObject* hit) {
               const auto* proxy = hit->Get<OnClickProxy>();
               // A hit on a proxy counts for the proxy's target, not for the object that carries
               // the proxy.
               return (proxy ? proxy->Target() : hit) == target;
           });
}

bool IsOutOfViewFrustum(Vec3 screenPosition) {
    return !Rect::FromMinMax({}, Screen::Size()).Contains(screenPosition);
}

float GetPinchZoomDistance() {
    const Vec2 now = PinchVector();
    // Exchanged before the check below, so the first call of a pinch only records a start, and a
    // call without two fingers resets it to zero. Otherwise a new pinch would be measured from the
    // end of the last one.
    const Vec2 last = std::exchange(PerRun<PinchState>().lastPinchZoomVector, now);
    if (now == Vec2() || last == Vec2()) {
        // Scaled to pixels, to match the pinch: 2 wheel steps give 120.
        return Input::WheelSteps() * kPinchPixelsPerWheelStep;
    }
    // Positive as the fingers spread: from (100, 0) to (130, 0) gives 30.
    return glm::length(now) - glm::length(last);
}

float GetPinchRotateAngle() {
    const Vec2 now = PinchVector();
    const Vec2 last = std::exchange(PerRun<PinchState>().lastPinchRotateVector, now);
    if (now == Vec2() || last == Vec2()) {
        return Input::TurnDegrees();
    }
    // The cross product over the dot product gives a signed turn of at most half a circle,
    // whatever the finger distance: from (1, 0) to (0, 1) they are 1 and 0, so 90.
    return std::atan2(last.x * now.y - last.y * now.x, glm::dot(last, now)) * kRadiansToDegrees;
}

bool IsTouchScreenTapped() {
    return std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

bool IsTouchScreenTapped(int touchIndex) {
    const Touch* touch = FindTouch(touchIndex);
    return touch && touch->phase == TouchPhase::Began;
}

std::optional<Vec2> GetLastTouchMoveSpeed() {
    const Touch* touch = FindTouch(0);
    return touch && touch->phase == TouchPhase::Moved ? std::optional(touch->delta) : std::nullopt;
}

std::optional<float> GetLastTouchMoveAngle() {
    const std::optional<Vec2> movement = GetLastTouchMoveSpeed();
    if (!movement) {
        return std::nullopt;
    }
    // The movement is placed in the x-y plane and measured from the x axis, so (0, 5) gives 90 and
    // (0, -5) gives 270.
    return MathUtils::Angle360(Axis::kRight, {*movement, 0}, Axis::kForward);
}

Vec3 GetAcceleration() {
    return Device::Current().Acceleration();
}

bool IsTouchInterface() {
    // Platforms other than Desktop count without any touch; on Desktop, Input decides.
    return Device::Current().Platform() != DevicePlatform::Desktop || Input::UsesTouch();
}

}  // namespace Utils::InputUtils
