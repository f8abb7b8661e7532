#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Math.h"

struct Box3DInt;

/// A point of the world's lattice. The ground is x and z.
struct Point3DInt {
    static constexpr Point3DInt Zero() { return {0, 0, 0}; }
    static constexpr Point3DInt One() { return {1, 1, 1}; }
    static constexpr Point3DInt Create(int x, int y, int z) { return {x, y, z}; }
    static constexpr Point3DInt CreateXZ(int x, int z) { return {x, 0, z}; }

    Box3DInt AsUnitBox() const;
    /// The Z-curve code of x and z.
    std::uint32_t MortonCode2D() const;
    int HashCode() const;
    /// "3,0,-2".
    std::string ToString() const;

    explicit operator Vec3() const { return {x, y, z}; }
    constexpr Point3DInt operator+(Point3DInt other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Point3DInt operator-(Point3DInt other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Point3DInt operator-() const { return {-x, -y, -z}; }
    bool operator==(const Point3DInt&) const = default;

    int x = 0;
    int y = 0;
    int z = 0;
};

template <>
struct std::hash<Point3DInt> {
    std::size_t operator()(const Point3DInt& point) const { return point.HashCode(); }
};

/// A place and a facing. It starts at the origin, unturned.
struct DirectionalPoint3 {
    Vec3 Forward() const { return rotation * Axis::kForward; }

    Vec3 position;
    Quat rotation;
};
