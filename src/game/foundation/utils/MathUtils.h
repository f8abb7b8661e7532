#pragma once

#include "engine/base/Math.h"

namespace Utils::MathUtils {

int Sgn(float f);
float Ldexp(float x, int n);
/// Rounds down to a multiple of the step.
float SnapToValue(float f, float snapStep);
bool IsIntegerComponentLarger(float float1, float float2);
/// Stops at the ends of int.
int SafeAddIntValue(int intValue, int addValue);
/// In [0, y) for a positive y; x itself for y = 0.
int Modulo(int x, int y);

/// Where the point falls on the line, with vA at 0 and vB at 1. The two must differ.
float GetTOnLine(Vec3 vA, Vec3 vB, Vec3 vPoint);
Vec3 GetClosestPointOnLine(Vec3 vA, Vec3 vB, Vec3 vPoint);
/// On the ground plane: 0 on the line, and of opposite signs on its two sides.
float GetSideOfLine(Vec3 vA, Vec3 vB, Vec3 vPoint);

Vec3 DeltaEularAngles(Vec3 currentAngles, Vec3 targetAngles);
/// The turn from a to b about the normal, in [0, 360).
float Angle360(Vec3 a, Vec3 b, Vec3 normal);

}  // namespace Utils::MathUtils

namespace Utils::QuaternionUtils {

Quat LookRotation(Vec3 forward, Vec3 upwards, Quat defaultQuaternion);

}  // namespace Utils::QuaternionUtils

namespace MathUtilsInc {

/// 0 counts as positive, here and in ClampMagnitude.
int Sign(int value);
/// The upper limit wins over the lower.
int Clamp(int value, int min, int max);
int ClampMagnitude(int value, unsigned min, unsigned max);
int MinMagnitude(int a, int b);
Vec3 InterpolateLinear(Vec3 a, Vec3 b, float t);
/// q11 is at (0, 0), q12 at (0, 1), q21 at (1, 0) and q22 at (1, 1).
Vec3 InterpolateBilinear(Vec3 q11, Vec3 q12, Vec3 q21, Vec3 q22, float x, float y);
float DistanceSqr(float x0, float y0, float x1, float y1);
int DistanceChebyshev(int x0, int y0, int x1, int y1);

}  // namespace MathUtilsInc
