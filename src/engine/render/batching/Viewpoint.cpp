/*
 * Captures a camera's matrices for one picture and answers what is in view, how deep it lies and
 * how many pixels it covers. The constructor derives everything from projection and view, and the
 * other methods only read it. The camera itself is kept by pointer and must outlive the viewpoint.
 */
#include "engine/render/batching/Viewpoint.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace {

/// How far the ground counts as in view, as a multiple of the distance to the middle of the view.
constexpr float kFurthestReach = 2;
constexpr float kReachOfLevelView = 20;
constexpr float kNearestDistance = 0.01f;

Vec3 Transform(const Mat4& matrix, Vec3 point) {
    const Vec4 result = matrix * Vec4(point, 1);
    return Vec3(result) / result.w;
}

}  // namespace

Viewpoint::Viewpoint(const Camera& camera, int width, int height)
    : camera(&camera), size(width, height), eye(camera.Object()->Position()), rotation(camera.Object()->Rotation()) {
    const Mat4 projection = camera.ProjectionMatrix(size.x / size.y);
    viewProjection = projection * camera.ViewMatrix();
    // With a projection scale of 1 and a height of 1080 this is 540: a unit covers 540 pixels at
    // distance 1 and 270 at distance 2.
    pixelsAtUnitDistance = projection[1][1] * size.y / 2;
    const Mat4 rows = glm::transpose(viewProjection);
    // A point is in view when each clip coordinate lies between -w and w, so each plane is the w
    // row plus or minus another row. They are not normalized, as only the sign is used.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Viewpoint::Sees(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Extents();
    return !bounds.IsEmpty() && std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        // Tests the corner that lies farthest to the inner side, so a box fails only when it is
        // wholly behind one plane.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

float Viewpoint::DepthOf(Vec3 point) const {
    return glm::dot(point - eye, rotation * Axis::kForward);
}

float Viewpoint::PixelsPerUnit(const Bounds& bounds) const {
    if (camera->IsOrthographic()) {
        return pixelsAtUnitDistance;
    }
    // Clamping the eye to the box gives its nearest point. From inside the box the distance is 0,
    // and the lower limit prevents a division by zero.
    return pixelsAtUnitDistance /
           std::max(kNearestDistance, glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max)));
}

Rect Viewpoint::ToPixels(const Rect& area) const {
    const Vec2 a = (Vec2(Transform(viewProjection, {area.Min(), 0})) + 1.0f) / 2.0f * size;
    const Vec2 b = (Vec2(Transform(viewProjection, {area.Max(), 0})) + 1.0f) / 2.0f * size;
    return Rect::FromMinMax(glm::clamp(glm::min(a, b), Vec2(), size), glm::clamp(glm::max(a, b), Vec2(), size));
}

std::array<Vec3, 4> Viewpoint::CornersAtHeight(float height) const {
    const float furthest = Plane().Cast(RayThrough({})).value_or(kReachOfLevelView) * kFurthestReach;
    const auto reach = [&](Vec2 corner) {
        const Ray ray = RayThrough(corner);
        // A ray that misses the plane stops at once if it starts below that height, and otherwise
        // runs to the limit.
        const float distance = Plane{.point = {0, height, 0}}.Cast(ray).value_or(ray.origin.y < height ? 0 : furthest);
        return ray.PointAt(std::min(distance, furthest));
    };
    return {reach({-1, -1}), reach({1, -1}), reach({1, 1}), reach({-1, 1})};
}

Ray Viewpoint::RayThrough(Vec2 clipPoint) const {
    const Mat4 toWorld = glm::inverse(viewProjection);
    const Vec3 start = Transform(toWorld, {clipPoint, -1});
    return {start, Normalized(Transform(toWorld, {clipPoint, 1}) - start)};
}
