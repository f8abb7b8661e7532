#include "engine/base/Math.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr float kShortestDirection = 1e-5f;

int SaturateToInt(double whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Rounded to a ten-thousandth of a degree, so that a right angle reads back as 90 and no turn as 0, not 359.99999.
float ToWrappedDegrees(double radians) {
    constexpr double kStepsPerDegree = 1e4;
    const double degrees = std::round(glm::degrees(radians) * kStepsPerDegree) / kStepsPerDegree;
    return Repeat(static_cast<float>(degrees), kFullTurn);
}

/// Empty when any word is not a number. Templates give thousands of positions at a start, so the words are read
/// where they stand rather than copied out.
std::vector<float> ParseNumbers(std::string_view text) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    constexpr std::size_t kMostAxes = 4;
    std::vector<float> numbers;
    numbers.reserve(kMostAxes);
    for (std::size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(kSeparators, start);
        const std::optional<float> number = ParseFloat(text.substr(start, end - start));
        if (!number) {
            return {};
        }
        numbers.push_back(*number);
        start = text.find_first_not_of(kSeparators, end);
    }
    return numbers;
}

template <typename Vector>
bool ParseVector(std::string_view text, Vector& value, int fewestAxes) {
    const std::vector<float> numbers = ParseNumbers(text);
    const int count = static_cast<int>(numbers.size());
    if (count == 1) {
        value = Vector(numbers[0]);
        return true;
    }
    if (count < fewestAxes || count > Vector::length()) {
        return false;
    }
    for (int axis = 0; axis < Vector::length(); ++axis) {
        value[axis] = axis < count ? numbers[axis] : 0;
    }
    return true;
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.x + other.width > x && other.x < x + width && other.y + other.height > y && other.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const {
    return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec4 Lerp(Vec4 from, Vec4 to, float t) {
    return from + (to - from) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) {
        return to;
    }
    return to < from ? from - maxStep : from + maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    if (distance <= maxStep || distance == 0) {
        return to;
    }
    return from + (to - from) / distance * maxStep;
}

float Repeat(float value, float length) {
    if (length <= 0) {
        return 0;
    }
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

bool Approximately(float a, float b) {
    constexpr float kTolerance = 1e-6f;
    return a == b || std::abs(a - b) < kTolerance * std::max(std::abs(a), std::abs(b));
}

double RoundHalfToEven(double value) {
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    return SaturateToInt(RoundHalfToEven(value));
}

int FloorToInt(double value) {
    return SaturateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return SaturateToInt(std::ceil(value));
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, kFullTurn);
    return delta > kHalfTurn ? delta - kFullTurn : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float AngleBetween(Vec3 a, Vec3 b) {
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadiansToDegrees;
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vec2(0);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
    const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
    return Quat(glm::angleAxis(radians.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::dvec3(1, 0, 0)) *
                glm::angleAxis(radians.z, glm::dvec3(0, 0, 1)));
}

Vec3 ToEuler(Quat rotation) {
    constexpr double kGimbalLock = 1e-4;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToWrappedDegrees(std::atan2(-forward.y, level));
    if (level < kGimbalLock) {
        // Looking straight up or down, yaw and roll are the same turn: all of it is given as yaw.
        return {pitch, ToWrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {pitch, ToWrappedDegrees(std::atan2(forward.x, forward.z)),
            ToWrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(degrees * kDegreesToRadians, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {1, 0, 0, 0};
    }
    Vec3 x = Normalized(glm::cross(Normalized(up), z));
    if (x == Vec3(0)) {
        const bool isUpright = std::abs(z.y) > std::abs(z.x) + std::abs(z.z);
        x = Normalized(isUpright ? Vec3(1, 0, 0) - z * z.x : glm::cross(Vec3(0, 1, 0), z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool ParseField(std::string_view text, Vec2& value) {
    return ParseVector(text, value, 2);
}

bool ParseField(std::string_view text, Vec3& value) {
    return ParseVector(text, value, 2);
}

bool ParseField(std::string_view text, Vec4& value) {
    return ParseVector(text, value, 4);
}

bool ParseField(std::string_view text, Rect& value) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.size() != 4) {
        return false;
    }
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}
