#pragma once

#include <limits>
#include <optional>

#include "engine/base/Math.h"

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

struct Ray {
    Vec3 PointAt(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    /// Of length 1, for distances to be in world units.
    Vec3 direction{0, 0, 1};
};

/// Endless and two-sided. It starts as the ground.
struct Plane {
    /// How far along the ray the plane is; none when it is parallel or behind.
    std::optional<float> Cast(const Ray& ray) const;

    Vec3 normal{0, 1, 0};
    Vec3 point{};
};

/// An upright box. It starts empty, and may be flat.
struct Bounds {
    static Bounds Around(Vec3 center, Vec3 size);

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    /// One of the eight, numbered from 0.
    Vec3 Corner(int index) const;

    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The upright box around this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const;

    /// Faces count as inside, here and in Overlaps.
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;
    /// How far along the ray it enters the box; none when it misses or starts inside.
    std::optional<float> Cast(const Ray& ray) const;

    Vec3 min{kNoLimit};
    Vec3 max{-kNoLimit};
};
