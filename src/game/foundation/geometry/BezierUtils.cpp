#include "game/foundation/geometry/BezierUtils.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/utils/MathUtils.h"

namespace Utils::BezierUtils {
namespace {

constexpr int kMaxDepth = 64;
constexpr int kDegree = 3;
constexpr int kRootDegree = 5;
constexpr float kEpsilon = 0x1p-65f;

/// The polynomial, as a curve over t, that is 0 where the tangent is at right angles to the line to the point.
std::vector<Vec2> ConvertToBezierForm(Vec2 point, const std::array<Vec2, 4>& curve) {
    constexpr float kWeights[kDegree][kDegree + 1] = {
        {1.0f, 0.6f, 0.3f, 0.1f}, {0.4f, 0.6f, 0.6f, 0.4f}, {0.1f, 0.3f, 0.6f, 1.0f}};
    std::vector<Vec2> form(kRootDegree + 1);
    for (int k = 0; k <= kRootDegree; ++k) {
        form[k].x = static_cast<float>(k) / kRootDegree;
    }
    for (int j = 0; j < kDegree; ++j) {
        const Vec2 tangent = (curve[j + 1] - curve[j]) * static_cast<float>(kDegree);
        for (int i = 0; i <= kDegree; ++i) {
            form[i + j].y += glm::dot(tangent, curve[i] - point) * kWeights[j][i];
        }
    }
    return form;
}

int CrossingCount(const std::vector<Vec2>& polygon) {
    int crossings = 0;
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        crossings += MathUtils::Sgn(polygon[i].y) != MathUtils::Sgn(polygon[i - 1].y) ? 1 : 0;
    }
    return crossings;
}

bool ControlPolygonFlatEnough(const std::vector<Vec2>& polygon) {
    const Vec2 first = polygon.front();
    const Vec2 last = polygon.back();
    const float a = first.y - last.y;
    const float b = last.x - first.x;
    const float c = first.x * last.y - last.x * first.y;
    float above = 0;
    float below = 0;
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        const float value = a * polygon[i].x + b * polygon[i].y + c;
        above = std::max(above, value);
        below = std::min(below, value);
    }
    return std::abs((above - c) / a - (below - c) / a) < kEpsilon;
}

float ComputeXIntercept(const std::vector<Vec2>& polygon) {
    const Vec2 chord = polygon.back() - polygon.front();
    return polygon.front().x - polygon.front().y * chord.x / chord.y;
}

void FindRoots(const std::vector<Vec2>& polygon, int depth, std::vector<float>& roots) {
    const int crossings = CrossingCount(polygon);
    if (crossings == 0) {
        return;
    }
    const float middle = (polygon.front().x + polygon.back().x) / 2;
    // Rounding can keep several crossings in a stretch that is too short to halve.
    if (depth >= kMaxDepth || middle == polygon.front().x || middle == polygon.back().x) {
        roots.push_back(middle);
        return;
    }
    if (crossings == 1 && ControlPolygonFlatEnough(polygon)) {
        roots.push_back(ComputeXIntercept(polygon));
        return;
    }
    std::vector<Vec2> left;
    std::vector<Vec2> right;
    Bezier(polygon, 0.5f, &left, &right);
    FindRoots(left, depth + 1, roots);
    FindRoots(right, depth + 1, roots);
}

}  // namespace

PointOnBezier NearestPointOnCurve(Vec2 point, const std::array<Vec2, 4>& curve) {
    std::vector<float> candidates = {0};
    FindRoots(ConvertToBezierForm(point, curve), 0, candidates);
    candidates.push_back(1);
    const float t = *std::ranges::min_element(candidates, {}, [&](float candidate) {
        const Vec2 offset = Bezier(curve, candidate) - point;
        return glm::dot(offset, offset);
    });
    return {Bezier(curve, t), t};
}

Vec2 Bezier(std::span<const Vec2> curve, float t, std::vector<Vec2>* left, std::vector<Vec2>* right) {
    std::vector<Vec2> points(curve.begin(), curve.end());
    std::vector<Vec2> firsts = {points.at(0)};
    for (std::size_t count = points.size() - 1; count > 0; --count) {
        for (std::size_t i = 0; i < count; ++i) {
            points[i] = points[i] * (1 - t) + points[i + 1] * t;
        }
        firsts.push_back(points[0]);
    }
    if (left) {
        *left = firsts;
    }
    if (right) {
        *right = points;
    }
    return points[0];
}

Vec3 FindBezierPoint(float t, const std::vector<Vec3>& points) {
    const int degree = static_cast<int>(points.size()) - 1;
    if (t <= 0 || t >= 1) {
        return points.at(t <= 0 ? 0 : degree);
    }
    Vec3 sum;
    for (int i = 0; i <= degree; ++i) {
        const auto weight = static_cast<float>(std::pow(t, i) * std::pow(1 - t, degree - i));
        sum += points[i] * (BinomialCoefficient(degree, i) * weight);
    }
    return sum;
}

float BinomialCoefficient(int n, int k) {
    if (k < 0 || k > n) {
        return 0;
    }
    // Factor by factor, as the products outgrow an int long before the result does.
    double result = 1;
    for (int i = 1; i <= std::min(k, n - k); ++i) {
        result = result * (n - i + 1) / i;
    }
    return static_cast<float>(result);
}

int FallingPower(int n, int p) {
    unsigned product = 1;
    for (int i = 0; i < p; ++i) {
        product *= static_cast<unsigned>(n - i);
    }
    return static_cast<int>(product);
}

int Factorial(int n) {
    return n < 0 ? n : FallingPower(n, n);
}

}  // namespace Utils::BezierUtils
