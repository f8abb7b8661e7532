/*
 * Stateless helpers for numbers, lines, angles and interpolation. Several integer functions
 * compute in 64 bits and narrow only at the end, so that values near the ends of int do not
 * overflow on the way. The line functions share GetTOnLine, and bilinear interpolation is built
 * from three linear ones.
 */
#include "game/foundation/utils/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr float kFullTurn = 360;

int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The magnitude of the lowest int, 2147483648, does not fit in an int, hence the wider type.
std::int64_t Magnitude(std::int64_t value) {
    return std::abs(value);
}

}  // namespace

namespace Utils::MathUtils {

int Sgn(float f) {
    return static_cast<int>(f > 0) - static_cast<int>(f < 0);
}

float Ldexp(float x, int n) {
    return std::ldexp(x, n);
}

float SnapToValue(float f, float snapStep) {
    // Floor goes down for negative values too: -3 with a step of 2 gives -4.
    return std::floor(f / snapStep) * snapStep;
}

bool IsIntegerComponentLarger(float float1, float float2) {
    // 2.1 against 1.9 is true, 2.9 against 2.1 is not.
    return std::floor(float1) > std::floor(float2);
}

int SafeAddIntValue(int intValue, int addValue) {
    return Saturated(std::int64_t{intValue} + addValue);
}

int Modulo(int x, int y) {
    if (y == 0) {
        return x;
    }
    // The remainder takes the sign of x: -1 % 5 is -1, and adding 5 gives 4. In int, the lowest
    // value % -1 would overflow.
    const std::int64_t remainder = std::int64_t{x} % y;
    return static_cast<int>(remainder < 0 ? remainder + y : remainder);
}

float GetTOnLine(Vec3 vA, Vec3 vB, Vec3 vPoint) {
    const Vec3 line = vB - vA;
    return glm::dot(vPoint - vA, line) / glm::dot(line, line);
}

Vec3 GetClosestPointOnLine(Vec3 vA, Vec3 vB, Vec3 vPoint) {
    const float t = GetTOnLine(vA, vB, vPoint);
    // When the ends coincide t is 0 / 0, which fails the first comparison, so equality is tested
    // as well.
    if (t <= 0 || vA == vB) {
        return vA;
    }
    return t >= 1 ? vB : vA + (vB - vA) * t;
}

float GetSideOfLine(Vec3 vA, Vec3 vB, Vec3 vPoint) {
    // Height is ignored. For a line from the origin along x to 1, a point at z = 2 gives 2, and
    // one at z = -2 gives -2.
    return (vB.x - vA.x) * (vPoint.z - vA.z) - (vB.z - vA.z) * (vPoint.x - vA.x);
}

Vec3 DeltaEularAngles(Vec3 currentAngles, Vec3 targetAngles) {
    return {DeltaAngle(currentAngles.x, targetAngles.x), DeltaAngle(currentAngles.y, targetAngles.y),
            DeltaAngle(currentAngles.z, targetAngles.z)};
}

float Angle360(Vec3 a, Vec3 b, Vec3 normal) {
    const float angle = AngleBetween(a, b);
    // The cross product against the normal supplies the sign. Adding a full turn makes -90 into
    // 270, and the remainder brings 450 back to 90.
    return std::fmod((glm::dot(normal, glm::cross(a, b)) < 0 ? -angle : angle) + kFullTurn, kFullTurn);
}

}  // namespace Utils::MathUtils

Quat Utils::QuaternionUtils::LookRotation(Vec3 forward, Vec3 upwards, Quat defaultQuaternion) {
    // A forward vector without direction defines no rotation, so the default is returned. The
    // leading :: reaches the global function, which this one's name hides.
    return Normalized(forward) == Vec3() ? defaultQuaternion : ::LookRotation(forward, upwards);
}

namespace MathUtilsInc {

int Sign(int value) {
    return value < 0 ? -1 : 1;
}

int Clamp(int value, int min, int max) {
    return std::min(std::max(value, min), max);
}

int ClampMagnitude(int value, unsigned min, unsigned max) {
    // The size is limited first and the sign put back after: within 10 to 30, -50 gives -30 and 0
    // gives 10. Saturated is needed because an unsigned limit can exceed int.
    return Saturated(Sign(value) * std::min<std::int64_t>(std::max<std::int64_t>(Magnitude(value), min), max));
}

int MinMagnitude(int a, int b) {
    // The value keeps its sign, and a wins a tie: 3 and -3 give 3.
    return Magnitude(b) < Magnitude(a) ? b : a;
}

Vec3 InterpolateLinear(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

Vec3 InterpolateBilinear(Vec3 q11, Vec3 q12, Vec3 q21, Vec3 q22, float x, float y) {
    // Blends along x at y = 0 and at y = 1, then between those two along y.
    return InterpolateLinear(InterpolateLinear(q11, q21, x), InterpolateLinear(q12, q22, x), y);
}

float DistanceSqr(float x0, float y0, float x1, float y1) {
    return (x0 - x1) * (x0 - x1) + (y0 - y1) * (y0 - y1);
}

int DistanceChebyshev(int x0, int y0, int x1, int y1) {
    // The larger of the two axis distances: from (0, 0) to (3, 5) is 5.
    return std::max(std::abs(x0 - x1), std::abs(y0 - y1));
}

}  // namespace MathUtilsInc
