/*
 * Intersects rays with planes and boxes, and does the arithmetic of upright boxes. An empty box
 * has its min at plus infinity and its max at minus infinity, so Include needs no special case for
 * the first point, while Transformed and Cast must turn it away first.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// A direction component smaller than this counts as parallel, because dividing by it would give a
// huge or infinite distance.
constexpr float kParallel = 1e-9f;

}  // namespace

std::optional<float> Plane::Cast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < kParallel) {
        return std::nullopt;
    }
    // The signs cancel, so either side can be hit: from 10 above the ground, straight down, this
    // is -10 / -1 = 10.
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Bounds Bounds::Around(Vec3 center, Vec3 size) {
    // A negative size gives the same box as a positive one; without this, min and max would change
    // places.
    const Vec3 half = glm::abs(size) * 0.5f;
    return {center - half, center + half};
}

Vec3 Bounds::Corner(int index) const {
    // Bits 0, 1 and 2 choose the max of x, y and z, so corner 5 is max x, min y, max z.
    return {(index & 1) != 0 ? max.x : min.x, (index & 2) != 0 ? max.y : min.y, (index & 4) != 0 ? max.z : min.z};
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) {
        return {};
    }
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Extents();
    // Adds up how far each transformed half side reaches along each world axis. A box with half
    // sides of 1, turned by 45 degrees about z, reaches 1.41 in x and y.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

bool Bounds::Contains(Vec3 point) const {
    return Overlaps({point, point});
}

bool Bounds::Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
}

std::optional<float> Bounds::Cast(const Ray& ray) const {
    if (IsEmpty()) {
        return std::nullopt;
    }
    float enter = -kNoLimit;
    float leave = kNoLimit;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(ray.direction[axis]) < kParallel) {
            // A ray parallel to this pair of faces can hit only if it starts between them.
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float low = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float high = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        // The ray is inside the box once it has entered all pairs of faces and before it leaves
        // any. With x inside from 2 to 4 and y from 1 to 3, it enters at 2 and leaves at 3.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // A negative entry means that the box is behind or around the origin. A start exactly on the
    // near face gives 0, which is a hit.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}
