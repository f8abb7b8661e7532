#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "game/world/buildings/BuildingFacing.h"

class BuildingItemDescription;
class IBuilding;

namespace MovieStudio::Shared {

/// The outline drawing shared by all staging previews: lines in a current colour, which each drawing sets afresh.
/// The sides that an object faces show in blue unless it is a wall building; the rest are yellow, or red when the
/// spot is not valid.
class EditorGizmos {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    static EditorGizmos& Instance();

    void ResetColor();
    void SetColor(std::initializer_list<BuildingFacing> facings);

    void DrawBox(Vec3 position, Vec3 size, bool valid, bool wallBuilding, std::optional<BuildingFacing> facing);
    /// One horizontal rectangle of a box, at height y; `centre` is half the box's height.
    void DrawRect(Vec3 cornerA, Vec3 cornerB, float y, float centre);
    /// A wire cube of one colour.
    void DrawRect(Vec3 position, Vec3 size, bool valid);
    /// A flat rectangle of cells on the ground.
    void DrawRect(Vec3 origin, Vec2Int size, bool valid, bool wallBuilding, std::optional<BuildingFacing> facing);

    void DrawLine(Vec3 from, Vec3 to);
    /// What was drawn since the last call, which the outline renderer takes.
    std::vector<Line> TakeLines();

    std::optional<BuildingFacing> facing;
    bool isValid = true;
    bool isWallBuilding = false;
    Color color{1, 0.92f, 0.016f, 1};
    Color invalidColor = Color::Red();
    Color facingColor = Color::Blue();
    Color current = color;

private:
    std::vector<Line> lines;
};

/// The game grid's placement rules, as the previews ask them.
namespace BuildingUtils {

bool isValid(GridPosition cell, BuildingFacing facing, const BuildingItemDescription* description,
             const IBuilding* buildingToIgnore);
/// A wall building turns to the first facing, from the given one on, that fits there; anything else keeps its own.
BuildingFacing SnapRotate(GridPosition cell, BuildingFacing facing, const BuildingItemDescription* description,
                          const IBuilding* buildingToIgnore);
/// LEFT, UP, RIGHT, DOWN and round again.
BuildingFacing Cycle(BuildingFacing facing);

}  // namespace BuildingUtils

}  // namespace MovieStudio::Shared
