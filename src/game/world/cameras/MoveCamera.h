#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/base/Math.h"
#include "engine/physics/Geometry.h"
#include "game/world/cameras/CameraBehaviour.h"

class BoxCollider;
class GameGround;

/// The player's camera: it zooms, turns, glides after a fling and is pulled back into the world. A zoom distance is
/// measured from the camera to the ground, along the view; where the scene puts the camera is the nearest one.
class MoveCamera : public CameraBehaviour {
public:
    // Zoom.

    int CurrentZoomStep() const { return currentZoomStep; }
    float CurrentZoomDistance() const { return currentZoomDistance; }
    float MinZoomDistance() const { return minZoomDistance; }
    float MaxZoomDistance() const { return DistanceOfStep(maxZoomSteps); }
    float GetDefaultZoomDistance() const { return DistanceOfStep(maxZoomSteps / 2); }

    /// These three glide there over the next frames.
    void SetZoomStep(int step);
    void SetTargetZoomDistance(float distance);
    void ClampZoomDistance();
    void SetZoomDistance(float distance, float duration);

    // Moves. (x, y) is a point on the ground.

    /// What is not given stays as it is. Both angles count from the rotation that the camera started with.
    void CenterZoomRotate(float x, float y, std::optional<float> zoomDistance, std::optional<float> angle,
                          std::optional<float> tiltAngle, float duration);
    /// Returns the seconds that it will take.
    float CenterAndZoomWithSpeed(float x, float y, float zoomDistance, float speed, float maxDuration);
    /// Raises GameCamera's move events. A tween that is cancelled or replaced never completes. It ends a fling and
    /// a zoom that are under way, so that the camera stays where it was sent.
    void TweenToTarget(Vec3 position, Quat rotation, float duration);
    bool IsTweening() const { return currentTween.IsRunning(); }
    void CancelTween();

    /// Both keep the centre of the view where it is.
    void RotateBy(float angle);
    void SetCameraAngles(Vec3 eulerAngles);
    void RestoreCameraPosition(Vec3 position);

    // Points on the ground. A ray that misses it gives none.

    std::optional<Vec3> GetFocusedGroundPoint() const;
    std::optional<Vec3> GetGroundPointFromRay(const Ray& ray) const;
    std::optional<Vec3> GetGroundPointFromViewportPoint(Vec2 point) const;
    /// From the centre of the view, as x and z. Here a miss counts as the origin.
    Vec2 GetPositionOffsetAtViewportPoint(Vec2 point) const;

    /// How far the view sticks out of the world, to the camera's right and ahead of it.
    Vec2 OutOfBoundsOffset() const { return outOfBoundsOffset; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;

    int maxZoomSteps = 10;
    bool userInputEnabled = true;
    bool rotateDisabled = false;
    /// In world units a frame.
    Vec3 momentumSpeed;
    /// The box that the view is kept in. It is turned with the camera.
    Ref<BoxCollider> worldArea;

private:
    float DistanceOfStep(int step) const { return minZoomDistance + static_cast<float>(step * stepDistance); }
    float DistanceToGround() const;
    void MoveBy(Vec3 offset);

    bool TakesInput() const;
    void PanByKeys();
    void ZoomByPlayer();
    void RotateByPlayer();
    void Glide();
    void KeepInBounds();

    int stepDistance = 20;
    float zoomScreenToWorldRatio = 0.25f;
    float rotateAngleThreshold = 20;
    /// Sits on the ground at the centre of the view.
    Ref<SceneObject> targetTransform;
    Ref<GameGround> gameGround;

    bool started = false;
    Quat defaultRotation;
    int currentZoomStep = 0;
    float currentZoomDistance = 0;
    float minZoomDistance = 0;
    /// The part of a zoom that is still to be made.
    Vec3 zoomTargetAmount;
    /// The twist so far, while it is below the threshold.
    float angleRotated = 0;
    /// From the centre of the view to its left edge, on the ground.
    float viewSize = 0;
    Vec2 outOfBoundsOffset;
    Tween currentTween;
};
