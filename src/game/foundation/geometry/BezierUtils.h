#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Utils {

struct PointOnBezier {
    Vec2 point;
    float t = 0;
};

namespace BezierUtils {

PointOnBezier NearestPointOnCurve(Vec2 point, const std::array<Vec2, 4>& curve);

/// The point at t of a curve of any degree. `left` and `right` receive the control points of its two parts.
Vec2 Bezier(std::span<const Vec2> curve, float t, std::vector<Vec2>* left = nullptr,
            std::vector<Vec2>* right = nullptr);
/// The same in space, with t held within [0, 1].
Vec3 FindBezierPoint(float t, const std::vector<Vec3>& points);

float BinomialCoefficient(int n, int k);
int FallingPower(int n, int p);
/// A negative number gives itself.
int Factorial(int n);

}  // namespace BezierUtils
}  // namespace Utils
