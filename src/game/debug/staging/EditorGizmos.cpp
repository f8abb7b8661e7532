/*
 * Collects coloured lines for the staging previews and answers whether and how a building fits the
 * grid. A drawing first stores the validity, wall and facing state, then SetColor turns that state
 * into the current colour, and DrawLine stamps that colour on the line it appends; TakeLines hands
 * the batch over. The state outlives the call that set it, so a drawing that reads it must set it
 * first. The placement helpers below share none of this state and only put questions to the game
 * grid.
 */
#include "game/debug/staging/EditorGizmos.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/ground/GameGrid.h"

namespace MovieStudio::Shared {

using enum BuildingFacing;

EditorGizmos& EditorGizmos::Instance() {
    return PerRun<EditorGizmos>();
}

void EditorGizmos::ResetColor() {
    current = isValid ? color : invalidColor;
}

// Starts from the base colour, so a side that is not faced cannot inherit the colour of the side
// before it. A faced side turns to the facing colour even when the spot is invalid; without a
// facing the base colour stays.
void EditorGizmos::SetColor(std::initializer_list<BuildingFacing> facings) {
    ResetColor();
    if (!isWallBuilding && facing && std::ranges::find(facings, *facing) != facings.end()) {
        current = facingColor;
    }
}

void EditorGizmos::DrawLine(Vec3 from, Vec3 to) {
    lines.push_back({from, to, current});
}

// The exchange leaves an empty list behind, so a line is handed over once.
std::vector<EditorGizmos::Line> EditorGizmos::TakeLines() {
    return std::exchange(lines, {});
}

// LEFT is the edge at the smaller x, UP the one at the larger z, and size.y runs along z. With
// origin (2, 0, 3) and size (2, 1), the UP edge runs from (4, 0, 4) to (2, 0, 4).
void EditorGizmos::DrawRect(Vec3 origin, Vec2Int size, bool valid, bool wallBuilding,
                            std::optional<BuildingFacing> facingDrawn) {
    isValid = valid;
    isWallBuilding = wallBuilding;
    facing = facingDrawn;
    const Vec3 forward(0, 0, static_cast<float>(size.y));
    const Vec3 right(static_cast<float>(size.x), 0, 0);
    SetColor({LEFT});
    DrawLine(origin, origin + forward);
    SetColor({UP});
    DrawLine(origin + forward + right, origin + forward);
    SetColor({RIGHT});
    DrawLine(origin + forward + right, origin + right);
    SetColor({DOWN});
    DrawLine(origin, origin + right);
}

void EditorGizmos::DrawRect(Vec3 a, Vec3 c, float y, float centre) {
    SetColor({LEFT});
    DrawLine({a.x, y, a.z}, {a.x, y, c.z});
    SetColor({UP});
    DrawLine({a.x, y, c.z}, {c.x, y, c.z});
    SetColor({RIGHT});
    DrawLine({c.x, y, c.z}, {c.x, y, a.z});
    SetColor({DOWN});
    DrawLine({c.x, y, a.z}, {a.x, y, a.z});
    // Without this the diagonal would take the colour of the DOWN edge.
    ResetColor();
    if (y < centre) {
        DrawLine({a.x, y, a.z}, {c.x, y, c.z});
    } else {
        DrawLine({c.x, y, a.z}, {a.x, y, c.z});
    }
}

void EditorGizmos::DrawBox(Vec3 p, Vec3 size, bool valid, bool wallBuilding,
                           std::optional<BuildingFacing> facingDrawn) {
    // These must be set before the two horizontal rectangles are drawn, since that DrawRect takes
    // no state of its own and colours by what is stored here.
    isValid = valid;
    isWallBuilding = wallBuilding;
    facing = facingDrawn;
    ResetColor();
    const Vec3 c = p + size;
    const float centre = size.y / 2;
    DrawRect(p, c, p.y, centre);
    DrawRect(p, c, c.y, centre);

    // An upright edge belongs to two sides and is coloured if either is faced: facing UP colours
    // both uprights at the larger z.
    SetColor({LEFT, UP});
    DrawLine({p.x, p.y, c.z}, {p.x, c.y, c.z});
    SetColor({LEFT, DOWN});
    DrawLine({p.x, p.y, p.z}, {p.x, c.y, p.z});
    SetColor({RIGHT, UP});
    DrawLine({c.x, p.y, c.z}, {c.x, c.y, c.z});
    SetColor({RIGHT, DOWN});
    DrawLine({c.x, p.y, p.z}, {c.x, c.y, p.z});

    SetColor({LEFT});
    DrawLine({p.x, p.y, p.z}, {p.x, c.y, c.z});
    SetColor({UP});
    DrawLine({p.x, p.y, c.z}, {c.x, c.y, c.z});
    SetColor({RIGHT});
    DrawLine({c.x, p.y, c.z}, {c.x, c.y, p.z});
    SetColor({DOWN});
    DrawLine({c.x, p.y, p.z}, {p.x, c.y, p.z});
}

void EditorGizmos::DrawRect(Vec3 p, Vec3 size, bool valid) {
    isValid = valid;
    ResetColor();
    const Vec3 c = p + size;
    DrawLine(p, {p.x, p.y, c.z});
    DrawLine(p, {p.x, c.y, p.z});
    DrawLine(p, {c.x, p.y, p.z});
    DrawLine(c, {c.x, c.y, p.z});
    DrawLine(c, {c.x, p.y, c.z});
    DrawLine(c, {p.x, c.y, c.z});
    DrawLine(p, c);
    DrawLine({p.x, c.y, p.z}, {c.x, p.y, c.z});
}

bool BuildingUtils::isValid(GridPosition cell, BuildingFacing facing, const BuildingItemDescription* description,
                            const IBuilding* buildingToIgnore) {
    if (!description) {
        return false;
    }
    if (description->IsWallBuilding()) {
        return GameGrid::IsGridPositionValidForWallBuilding(cell, description->Size(), facing,
                                                            description->IsDoubleSidedWallBuilding(), buildingToIgnore);
    }
    return GameGrid::IsGridPositionValidForBuilding(cell, description->Size(), facing, buildingToIgnore,
                                                    GroundLayer::Default);
}

BuildingFacing BuildingUtils::SnapRotate(GridPosition cell, BuildingFacing facing,
                                         const BuildingItemDescription* description,
                                         const IBuilding* buildingToIgnore) {
    if (!description || !description->IsWallBuilding()) {
        return facing;
    }
    // Tries the given facing first, then the others in turn, and stops once it is back at the
    // start. From RIGHT the order is RIGHT, DOWN, LEFT, UP; if none fits, the given facing comes
    // back unchanged, so the result is not proof of a valid spot.
    BuildingFacing tried = facing;
    do {
        if (isValid(cell, tried, description, buildingToIgnore)) {
            return tried;
        }
        tried = Cycle(tried);
    } while (tried != facing);
    return facing;
}

BuildingFacing BuildingUtils::Cycle(BuildingFacing facing) {
    switch (facing) {
        case LEFT:
            return UP;
        case UP:
            return RIGHT;
        case RIGHT:
            return DOWN;
        case DOWN:
            return LEFT;
    }
    return LEFT;
}

}  // namespace MovieStudio::Shared
