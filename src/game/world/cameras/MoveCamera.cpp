/*
 * Steers the camera in three ways that share its position. Player input and zoom calls leave
 * amounts in zoomTargetAmount and momentumSpeed, which Glide spends frame by frame; tweens set the
 * position outright and clear both amounts first; KeepInBounds then pulls the view back towards
 * the world's box. currentZoomDistance is the distance aimed for, so it can run ahead of the real
 * one, which DistanceToGround measures. OnStarted has to run before zoom distances mean anything,
 * as it measures the nearest one.
 */
#include "game/world/cameras/MoveCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/ground/GameGround.h"

namespace {

// The share of the way back that is made in each frame: from 10 units outside it moves 1, then
// 0.9, and so on.
constexpr float BOUNDS_LERP_FACTOR = 0.1f;
/// The view is kept a little inside the world's box: within its size divided by this, either way.
constexpr float kBoundsDivisor = 2.35f;
/// The shares of a zoom and of a fling that are used up in a second.
constexpr float kZoomRate = 10;
constexpr float kFlingFriction = 6;
/// A move that is shorter than this is over.
constexpr float kRestDistance = 0.001f;

const Vec2 kViewCenter{0.5f, 0.5f};
const Vec2 kViewLeftEdge{0, 0.5f};

// Returns what is left after this frame. At a rate of 10 and a frame of 0.02 seconds, a fifth is
// used up and 80% remains. Cutting tiny rests to zero lets the motion end, which shrinking by
// shares alone would not.
Vec3 Faded(Vec3 amount, float rate) {
    const Vec3 left = Lerp(amount, Vec3(), rate * Frame::Delta());
    return glm::length(left) < kRestDistance ? Vec3() : left;
}

// Negative past the low side, positive past the high side, zero inside. With a limit of 100 and a
// radius of 30, a centre at 80 gives 10 and one at -80 gives -10.
float Overhang(float center, float radius, float limit) {
    if (center - radius < -limit) {
        return center - radius + limit;
    }
    return std::max(center + radius - limit, 0.0f);
}

bool IsShaded(const UIController& controller) {
    const Panel* shade = controller.BgFadePanel();
    return shade && shade->Object()->IsActiveInScene();
}

bool IsPinching() {
    return Input::Touches().size() >= 2;
}

}  // namespace

void MoveCamera::DeclareFields(Fields& fields) {
    fields.Add("maxZoomSteps", maxZoomSteps);
    fields.Add("stepDistance", stepDistance);
    fields.Add("zoomScreenToWorldRatio", zoomScreenToWorldRatio);
    fields.Add("rotateAngleThreshold", rotateAngleThreshold);
    fields.Add("rotateDisabled", rotateDisabled);
    fields.Add("worldArea", worldArea);
    fields.Add("targetTransform", targetTransform);
    fields.Add("gameGround", gameGround);
}

void MoveCamera::OnEnabled() {
    CameraBehaviour::OnEnabled();
    // On the first enabling the default rotation and the zoom distances are not measured yet.
    if (!started) {
        return;
    }
    Object()->SetRotation(defaultRotation);
    // Another controller may have left the camera elsewhere. If it is 150 from the ground and 120
    // is wanted, the missing 30 forward is glided over the next frames.
    zoomTargetAmount = Object()->Forward() * (DistanceToGround() - currentZoomDistance);
    momentumSpeed = {};
}

void MoveCamera::OnStarted() {
    started = true;
    // Read before the camera is moved below, since the authored place defines the nearest zoom.
    minZoomDistance = DistanceToGround();
    currentZoomStep = maxZoomSteps / 2;
    currentZoomDistance = DistanceOfStep(currentZoomStep);
    const Vec3 place = Object()->Position();
    // Backs away from the ground point that was right below the camera, so that this point becomes
    // the centre of the view. With 10 steps of 20, the distance is the nearest one plus 100.
    Object()->SetPosition(Vec3(place.x, 0, place.z) - Object()->Forward() * currentZoomDistance);
    defaultRotation = Object()->Rotation();
}

void MoveCamera::OnFrame() {
    if (TakesInput()) {
        PanByKeys();
        ZoomByPlayer();
        RotateByPlayer();
    }
    // Runs even when input is blocked, so a zoom or a fling under way still finishes and the
    // bounds still hold.
    Glide();
    KeepInBounds();
}

bool MoveCamera::TakesInput() const {
    const UIController* controller = UIController::Instance();
    return userInputEnabled && !(controller && (controller->IsInputBlockActive() || IsShaded(*controller)));
}

void MoveCamera::PanByKeys() {
    const Vec2 keys = Input::ArrowKeys() * Frame::Delta();
    const Vec3 forward = Object()->Forward();
    // Forward is flattened and brought back to length 1, so that panning keeps the height and a
    // steep view does not slow it.
    MoveBy(Normalized(Vec3(forward.x, 0, forward.z)) * keys.y + Object()->Right() * keys.x);
}

void MoveCamera::ZoomByPlayer() {
    const float pinch = Utils::InputUtils::GetPinchZoomDistance();
    if (IsPinching() && pinch != 0) {
        CancelTween();
        const float distance = DistanceToGround();
        // Starts from the measured distance, because a glide may not have reached
        // currentZoomDistance yet. At 150 from the ground, a pinch of 40 with the ratio 0.25 aims
        // for 140, and the camera moves 10 forward at once.
        currentZoomDistance = Clamp(distance - zoomScreenToWorldRatio * pinch, minZoomDistance, MaxZoomDistance());
        zoomTargetAmount = {};
        MoveBy(Object()->Forward() * (distance - currentZoomDistance));
    } else if (const float wheel = Input::WheelSteps(); wheel != 0) {
        // A positive wheel value goes one step nearer, as step 0 is the nearest.
        SetZoomStep(currentZoomStep + (wheel > 0 ? -1 : 1));
    }
}

void MoveCamera::RotateByPlayer() {
    const float twist = Utils::InputUtils::GetPinchRotateAngle();
    if (rotateDisabled) {
        return;
    }
    if (!IsPinching() && !Input::IsMouseHeld(MouseButton::Right)) {
        // Letting go starts the count afresh, so each new gesture has to pass the threshold again.
        angleRotated = 0;
    } else if (std::abs(angleRotated) < rotateAngleThreshold) {
        // Twists are summed with their sign, so wobbling back and forth cancels out. What is spent
        // on reaching the threshold does not turn the camera.
        angleRotated += twist;
    } else if (twist != 0) {
        RotateBy(twist);
    }
}

void MoveCamera::Glide() {
    const Vec3 zoomLeft = Faded(zoomTargetAmount, kZoomRate);
    momentumSpeed = Faded(momentumSpeed, kFlingFriction);
    // Moves by the part of the zoom that was used up, not by what is left, so the parts add up to
    // the whole zoom. The momentum is added as it is, being a distance per frame.
    MoveBy(zoomTargetAmount - zoomLeft + momentumSpeed);
    zoomTargetAmount = zoomLeft;
}

void MoveCamera::KeepInBounds() {
    const std::optional<Vec3> focus = GetFocusedGroundPoint();
    if (!focus || !worldArea || !targetTransform) {
        return;
    }
    // Left to itself the marker lags a frame, which after a jump of the camera would read as a huge view.
    targetTransform->SetPosition(*focus);
    if (const std::optional<Vec3> edge = GetGroundPointFromViewportPoint(kViewLeftEdge)) {
        viewSize = glm::distance(*focus, *edge);
    }

    SceneObject* area = worldArea->Object();
    // Turned before the focus is converted, so that the box's x and z run along the camera's right
    // and ahead, as outOfBoundsOffset promises.
    area->SetEuler({0, Object()->Euler().y, 0});
    const Vec3 center = area->ToLocal(*focus);
    // A box 235 wide allows 100 to either side of its centre.
    const Vec3 limit = worldArea->Size() / kBoundsDivisor;
    outOfBoundsOffset = {Overhang(center.x, viewSize, limit.x), Overhang(center.z, viewSize, limit.z)};
    // The offset above is already up to date for its readers; only the pull is held back while the
    // player drags.
    if (outOfBoundsOffset == Vec2() || (gameGround && gameGround->IsBeingDragged())) {
        return;
    }
    // The centre has to stay further in by the size of the view: with a limit of 100 and a view of
    // 30 it may go as far as 70.
    const Vec3 reach = limit - Vec3(viewSize, 0, viewSize);
    const Vec3 corrected = glm::min(glm::max(center, -reach), reach);
    if (const Vec3 wayBack = area->ToWorld(corrected) - *focus; glm::length(wayBack) > kRestDistance) {
        MoveBy(wayBack * BOUNDS_LERP_FACTOR);
    }
}

void MoveCamera::MoveBy(Vec3 offset) {
    if (offset != Vec3()) {
        Object()->SetPosition(Object()->Position() + offset);
    }
}

void MoveCamera::SetZoomStep(int step) {
    CancelTween();
    // Steps past either end stay at the end, so further wheel turns there change nothing.
    currentZoomStep = Clamp(step, 0, maxZoomSteps);
    SetTargetZoomDistance(DistanceOfStep(currentZoomStep));
}

void MoveCamera::SetTargetZoomDistance(float distance) {
    if (Approximately(distance, currentZoomDistance)) {
        return;
    }
    // Adds to what is still to be made, so quick wheel steps pile up. Going from 200 to 180 adds
    // 20 forward, and currentZoomDistance says 180 before the camera has got there.
    zoomTargetAmount -= Object()->Forward() * (distance - currentZoomDistance);
    currentZoomDistance = distance;
}

void MoveCamera::ClampZoomDistance() {
    // For use after maxZoomSteps was lowered: going from 10 to 8 steps brings a camera at step 10
    // to step 8, 40 nearer at 20 a step.
    currentZoomStep = std::min(currentZoomStep, maxZoomSteps);
    SetTargetZoomDistance(Clamp(currentZoomDistance, minZoomDistance, MaxZoomDistance()));
}

void MoveCamera::SetZoomDistance(float distance, float duration) {
    const Vec3 target = Object()->Position() - Object()->Forward() * (distance - currentZoomDistance);
    currentZoomDistance = distance;
    TweenToTarget(target, Object()->Rotation(), duration);
}

void MoveCamera::CenterZoomRotate(float x, float y, std::optional<float> zoomDistance, std::optional<float> angle,
                                  std::optional<float> tiltAngle, float duration) {
    const Vec3 now = Object()->Euler();
    const Vec3 usual = ToEuler(defaultRotation);
    Quat rotation = Object()->Rotation();
    if (angle) {
        // Only the difference to the present yaw is turned. If the usual yaw is 45, the angle 90
        // and the present yaw 60, it turns by 75 to reach 135. Multiplying from the left turns
        // about the world's up axis.
        rotation = AngleAxis(usual.y + *angle - now.y, Axis::kUp) * rotation;
    }
    if (tiltAngle) {
        // Multiplying from the right tilts about the camera's own right axis, which keeps the
        // horizon level after the turn.
        rotation = rotation * AngleAxis(usual.x + *tiltAngle - now.x, Axis::kRight);
    }
    currentZoomDistance = zoomDistance.value_or(currentZoomDistance);
    // Uses the new rotation and the new distance, so the ground point is in the centre of the view
    // when the tween ends.
    TweenToTarget(Vec3(x, 0, y) - rotation * Axis::kForward * currentZoomDistance, rotation, duration);
}

float MoveCamera::CenterAndZoomWithSpeed(float x, float y, float zoomDistance, float speed, float maxDuration) {
    const Vec3 target = Vec3(x, 0, y) - Object()->Forward() * currentZoomDistance;
    // The way is measured at the present zoom, so a change of zoom adds no time. A way of 100 at
    // speed 50 takes 2 seconds, unless maxDuration is shorter. Without a positive speed it takes
    // maxDuration.
    const float duration =
        speed > 0 ? std::min(glm::distance(target, Object()->Position()) / speed, maxDuration) : maxDuration;
    CenterZoomRotate(x, y, zoomDistance, {}, {}, duration);
    return duration;
}

void MoveCamera::TweenToTarget(Vec3 position, Quat rotation, float duration) {
    CancelTween();
    // A fling or a zoom still under way would carry the camera on past the place it was sent to.
    momentumSpeed = {};
    zoomTargetAmount = {};
    const Vec3 fromPosition = Object()->Position();
    const Quat fromRotation = Object()->Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means that
    // there is nothing to turn.
    const bool turns = !Approximately(std::abs(glm::dot(fromRotation, rotation)), 1);
    // Holds copies of both ends, so each step is worked out from the start and errors do not add
    // up.
    const auto moveTo = [=, this](float share) {
        Object()->SetPosition(Lerp(fromPosition, position, share));
        if (turns) {
            Object()->SetRotation(Slerp(fromRotation, rotation, share));
        }
    };
    const auto reportTurn = [turns] {
        if (turns) {
            GameCamera::NotifyMoveStarted();
        }
    };
    // Moves at once and raises the events before returning, so listeners hear of an instant move
    // as they do of a tween.
    if (duration <= 0) {
        GameCamera::NotifyMoveStarted();
        moveTo(1);
        reportTurn();
        GameCamera::NotifyMoveCompleted();
        return;
    }
    currentTween = Tweens::Number(this, "move", 0, 1, duration, moveTo)
                       .With(Ease::OutQuad)
                       .OnStart(GameCamera::NotifyMoveStarted)
                       .OnUpdate(reportTurn)
                       .OnComplete(GameCamera::NotifyMoveCompleted);
}

void MoveCamera::CancelTween() {
    currentTween.Kill();
}

void MoveCamera::RotateBy(float angle) {
    if (const std::optional<Vec3> focus = GetFocusedGroundPoint()) {
        Object()->RotateAround(*focus, Axis::kUp, angle);
        // The rest of a zoom has to turn along, or it would no longer run along the view and would
        // push the camera sideways.
        zoomTargetAmount = AngleAxis(angle, Axis::kUp) * zoomTargetAmount;
        GameCamera::NotifyRotation();
    }
}

void MoveCamera::SetCameraAngles(Vec3 eulerAngles) {
    CancelTween();
    // The focus is taken before the angles change, since afterwards the view meets the ground
    // elsewhere.
    if (const std::optional<Vec3> focus = GetFocusedGroundPoint()) {
        Object()->SetEuler(eulerAngles);
        Object()->SetPosition(*focus - Object()->Forward() * currentZoomDistance);
        // The line above already applies the full zoom distance, so a leftover would be added on
        // top.
        zoomTargetAmount = {};
    }
}

void MoveCamera::RestoreCameraPosition(Vec3 position) {
    Object()->SetPosition(position);
    // Measured after the move, so that later zooms count from the restored place.
    currentZoomDistance = DistanceToGround();
}

float MoveCamera::DistanceToGround() const {
    // Zero when the view does not meet the ground.
    return Plane().Cast({Object()->Position(), Object()->Forward()}).value_or(0);
}

std::optional<Vec3> MoveCamera::GetFocusedGroundPoint() const {
    return GetGroundPointFromRay({Object()->Position(), Object()->Forward()});
}

std::optional<Vec3> MoveCamera::GetGroundPointFromRay(const Ray& ray) const {
    const std::optional<float> distance = Plane().Cast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

std::optional<Vec3> MoveCamera::GetGroundPointFromViewportPoint(Vec2 point) const {
    const Camera* camera = Camera::Main();
    return camera ? GetGroundPointFromRay(camera->RayThroughViewport(point)) : std::nullopt;
}

Vec2 MoveCamera::GetPositionOffsetAtViewportPoint(Vec2 point) const {
    const Vec3 offset = GetGroundPointFromViewportPoint(point).value_or(Vec3()) -
                        GetGroundPointFromViewportPoint(kViewCenter).value_or(Vec3());
    return {offset.x, offset.z};
}
