/*
 * Converts between the ways of naming a side of a cell: the enum, an angle, a step between cells
 * and a direction vector. The order of the enumerators matters, because the angles are computed
 * from their numbers and BuildingItemLayout saves the same numbers. Where no side fits, the
 * optional overload of GetFacing returns nothing, while the vector conversions fall back to LEFT.
 */
#include "game/world/buildings/BuildingFacing.h"

#include <cmath>

namespace BuildingFacingUtils {

using enum BuildingFacing;

namespace {

constexpr float kQuarterTurn = 90;
constexpr float kAxisTolerance = 1e-5f;

// A tolerance is used because a rotated direction seldom equals the axis exactly. Length counts
// too: {0, 0, 2} is not along {0, 0, 1}.
bool IsAlong(const Vec3& direction, const Vec3& axis) {
    return glm::distance(direction, axis) < kAxisTolerance;
}

}  // namespace

float GetAngle(BuildingFacing facing) {
    // LEFT is 0, UP 90, RIGHT 180 and DOWN 270.
    return static_cast<float>(facing) * kQuarterTurn;
}

BuildingFacing FromAngle(float angle) {
    const float quarters = std::abs(std::ceil(angle / kQuarterTurn));
    return quarters <= static_cast<float>(DOWN) ? static_cast<BuildingFacing>(quarters) : LEFT;
}

BuildingFacing GetOpposite(BuildingFacing facing) {
    switch (facing) {
        case LEFT:
            return RIGHT;
        case UP:
            return DOWN;
        case DOWN:
            return UP;
        default:
            return LEFT;
    }
}

bool ShouldFlipDimension(BuildingFacing facing) {
    return facing == UP || facing == DOWN;
}

Vec2Int AdjustDimension(Vec2Int size, BuildingFacing facing) {
    return ShouldFlipDimension(facing) ? Vec2Int(size.y, size.x) : size;
}

// Cell (4, 7) with RIGHT becomes (5, 7) with LEFT. A value outside the four sides, which a saved
// record can hold, leaves both arguments unchanged.
void FlipGridPositionAndFacing(int& gridX, int& gridY, BuildingFacing& facing) {
    switch (facing) {
        case LEFT:
            --gridX;
            break;
        case UP:
            ++gridY;
            break;
        case RIGHT:
            ++gridX;
            break;
        case DOWN:
            --gridY;
            break;
        default:
            return;
    }
    facing = GetOpposite(facing);
}

void FlipGridPositionAndFacing(GridPosition& position, BuildingFacing& facing) {
    FlipGridPositionAndFacing(position.x, position.y, facing);
}

std::optional<BuildingFacing> GetFacing(int fromX, int fromY, int toX, int toY) {
    // Equal when neither coordinate changes or when both do, so standing still and diagonal moves
    // give none. From (2, 3) to (2, 5) only y differs, and the result is UP.
    if ((fromX == toX) == (fromY == toY)) {
        return std::nullopt;
    }
    if (fromX == toX) {
        return toY > fromY ? UP : DOWN;
    }
    return toX > fromX ? RIGHT : LEFT;
}

BuildingFacing GetFacing(GridPosition /*delta*/, const Vec3& direction) {
    if (direction.z == 0) {
        return direction.x > 0 ? RIGHT : LEFT;
    }
    if (direction.x == 0) {
        return direction.z > 0 ? UP : DOWN;
    }
    return LEFT;
}

BuildingFacing FromVector3(const Vec3& direction) {
    if (IsAlong(direction, {0, 0, 1})) {
        return UP;
    }
    if (IsAlong(direction, {0, 0, -1})) {
        return DOWN;
    }
    return IsAlong(direction, {1, 0, 0}) ? RIGHT : LEFT;
}

}  // namespace BuildingFacingUtils
