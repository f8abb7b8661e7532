#pragma once

#include <optional>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "game/world/ground/GridPosition.h"

/// A side of a cell, and the way a building turns: LEFT is towards -x and UP towards +y, which is the world's +z.
NAMED_ENUM(BuildingFacing, LEFT, UP, RIGHT, DOWN);

namespace BuildingFacingUtils {

/// In degrees about the vertical axis.
float GetAngle(BuildingFacing facing);
BuildingFacing FromAngle(float angle);
BuildingFacing GetOpposite(BuildingFacing facing);

/// Sizes are given for LEFT; UP and DOWN swap their two numbers.
bool ShouldFlipDimension(BuildingFacing facing);
Vec2Int AdjustDimension(Vec2Int size, BuildingFacing facing);

/// Changes both to name the same edge from the neighbouring cell.
void FlipGridPositionAndFacing(int& gridX, int& gridY, BuildingFacing& facing);
void FlipGridPositionAndFacing(GridPosition& position, BuildingFacing& facing);

/// None unless the move runs along exactly one axis.
std::optional<BuildingFacing> GetFacing(int fromX, int fromY, int toX, int toY);
/// The direction alone decides.
BuildingFacing GetFacing(GridPosition delta, const Vec3& direction);
/// LEFT for anything but a horizontal unit axis.
BuildingFacing FromVector3(const Vec3& direction);

}  // namespace BuildingFacingUtils
