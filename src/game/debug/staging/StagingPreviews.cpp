/*
 * Shows where the next piece of a staged scene would land by asking GameGrid whether its cell
 * would do and drawing an outline into the shared EditorGizmos. The previews hold their own cell
 * and produce no scene objects themselves. StagingOutlines drives them late in the frame: it walks
 * the scene from its root, lets the outlined components draw, adds the pathfinding grids' lines,
 * then takes the collected lines and shows them through LineRenderer objects. Drawing has to come
 * before showing, since the lines pass from one step to the other only through EditorGizmos.
 */
#include "game/debug/staging/StagingPreviews.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/debug/staging/EditorGizmos.h"
#include "game/debug/staging/MovieStudioUtils.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/paths/PathfindingGrid.h"
#include "game/world/rooms/IRoomExtension.h"

namespace MovieStudio::Shared {

using enum BuildingFacing;

namespace {

constexpr float kPreviewHeight = 2;
constexpr float kWallThickness = 0.12f;
constexpr float kWallHeight = 2.5f;
// Both offsets multiply the inward step, so the positive one moves an outline into the room and
// the negative one moves it out past the wall.
constexpr float kInsideOffset = 0.075f;
constexpr float kOutsideOffset = -0.05f;
constexpr float kLineWidth = 0.03f;

Vec3 CellPoint(GridPosition cell) {
    return GameGrid::ToWorldPosition(cell, 0.0f);
}

/// A unit step into the room from the wall of that facing.
Vec3 Inward(BuildingFacing facing) {
    switch (facing) {
        case LEFT:
            return {1, 0, 0};
        case UP:
            return {0, 0, -1};
        case RIGHT:
            return {-1, 0, 0};
        case DOWN:
            return {0, 0, 1};
    }
    return {};
}

}  // namespace

void ActorPreview::DeclareFields(Fields& fields) {
    Preview::DeclareFields(fields);
    fields.Add("facing", facing);
}

bool ActorPreview::isValid() const {
    return description() && GameGrid::IsGridPositionWalkableAndUnoccupied(cell, GroundLayer::Default);
}

void ActorPreview::DrawGizmos() const {
    // An occupied cell within bounds is still outlined, as invalid; only a missing description or
    // a cell out of bounds draws nothing.
    if (description() && !GameGrid::IsGridPositionOutOfBound(cell)) {
        EditorGizmos::Instance().DrawBox(CellPoint(cell), {1, kPreviewHeight, 1}, isValid(), false, facing);
    }
}

void BuildingPreview::DeclareFields(Fields& fields) {
    Preview::DeclareFields(fields);
    fields.Add("facing", facing);
}

void BuildingPreview::setPosition(GridPosition value) {
    cell = value;
    // The cell is stored first because the snap works from it, and the old facing goes in as the
    // starting point for the new one.
    facing = BuildingUtils::SnapRotate(cell, facing, description(), nullptr);
}

bool BuildingPreview::isValid() const {
    return BuildingUtils::isValid(cell, facing, description(), nullptr);
}

void BuildingPreview::DrawGizmos() const {
    const BuildingItemDescription* building = description();
    if (!building || !GameGrid::IsGridPositionUnlocked(cell)) {
        return;
    }
    Vec3 point = CellPoint(cell);
    Vec3 size(static_cast<float>(building->sizeX), kPreviewHeight, static_cast<float>(building->sizeY));
    const bool wallBuilding = building->IsWallBuilding();
    if (wallBuilding) {
        // A wall building becomes a thin strip that keeps sizeY as its length along z. With sizeY
        // 1 and facing UP, the size is (0.12, 2, 1) here and (1, 2, 0.12) after the swap below.
        size.x = kWallThickness;
        switch (facing) {
            case LEFT:
                point.x -= 0.05f;
                break;
            case UP:
                point.z += 0.93f;
                break;
            case RIGHT:
                point.x += 0.93f;
                break;
            case DOWN:
                point.z -= 0.05f;
                break;
        }
    }
    // The footprint is laid out for LEFT and RIGHT, so the other two facings exchange its sides: a
    // 3 by 2 building facing UP covers 2 along x and 3 along z.
    if (facing == UP || facing == DOWN) {
        std::swap(size.x, size.z);
    }
    EditorGizmos::Instance().DrawBox(point, size, isValid(), wallBuilding, facing);
}

void RoomPreview::DeclareFields(Fields& fields) {
    Preview::DeclareFields(fields);
    fields.Add("width", size.x);
    fields.Add("depth", size.y);
}

bool RoomPreview::isValid() const {
    return GameGrid::IsBoundsValidForRoom(GridRect(cell, size), nullptr);
}

void RoomPreview::DrawGizmos() const {
    // Unlike the other previews this one has no early return, so a room that does not fit is still
    // outlined, as invalid.
    EditorGizmos::Instance().DrawRect(CellPoint(cell), size, isValid(), false, std::nullopt);
}

bool TilePreview::isValid() const {
    return GameGrid::IsGridPositionUnlocked(cell);
}

void TilePreview::DrawGizmos() const {
    if (GameGrid::IsGridPositionUnlocked(cell)) {
        EditorGizmos::Instance().DrawRect(CellPoint(cell), Vec2Int{1, 1}, isValid(), false, std::nullopt);
    }
}

bool WallpaperPreview::isValid() const {
    return GameGrid::HasWall(cell);
}

void WallpaperPreview::DrawGizmos() const {
    if (!GameGrid::IsGridPositionUnlocked(cell)) {
        return;
    }
    EditorGizmos& gizmos = EditorGizmos::Instance();
    const bool valid = isValid();
    gizmos.DrawRect(CellPoint(cell), Vec2Int{1, 1}, valid, false, std::nullopt);
    // The cell's own square is drawn even without a wall, to show the refusal; the wall panels
    // follow only where there is one.
    if (!valid) {
        return;
    }
    for (const auto& [room, wallFacing, side] : walls) {
        if (!room) {
            continue;
        }
        const GridRect bounds = IRoomExtension::GetWallBounds(*room, wallFacing, 0);
        const Vec3 inward = Inward(wallFacing) * (side == RoomWallSide::Inside ? kInsideOffset : kOutsideOffset);
        Vec3 along(0, 0, 0);
        // An inside panel is pulled in by 0.075 at both ends: the origin moves along the wall by
        // that much and the length loses twice as much, so a wall 4 long gets a panel of 3.85. An
        // outside panel keeps the full length.
        if (side == RoomWallSide::Inside) {
            along = (wallFacing == UP || wallFacing == DOWN) ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
            along *= kInsideOffset;
        }
        const Vec3 origin = Vec3(static_cast<float>(bounds.x), 0, static_cast<float>(bounds.y)) + inward + along;
        const Vec3 size =
            Vec3(static_cast<float>(bounds.width), kWallHeight, static_cast<float>(bounds.height)) - along * 2.0f;
        gizmos.DrawRect(origin, size, true);
    }
}

// One walk of the scene: a staged town holds a great many objects, and each walk asks every component of them.
void StagingOutlines::DrawAll(const SceneObject& root) {
    for (const IOutlined* outlined : root.GetAllInChildren<IOutlined>()) {
        outlined->DrawGizmos();
    }
    // Where the actors may step, for a scene that they walk through.
    EditorGizmos& gizmos = EditorGizmos::Instance();
    for (const PathfindingGrid* grid : root.GetAllInChildren<PathfindingGrid>()) {
        // The colour is shared drawing state that the outlines before may have changed, so it is
        // reset before each grid's lines.
        gizmos.ResetColor();
        for (const PathfindingGrid::Line& line : grid->Lines()) {
            gizmos.DrawLine(line.from, line.to);
        }
    }
}

void StagingOutlines::OnLateFrame() {
    // Without a grid nothing is drawn or taken, and the line objects stay as the last frame left
    // them.
    if (GameGrid::Instance()) {
        DrawAll(*Object()->Root());
        ShowLines();
    }
}

// One line object a segment, reused from frame to frame.
void StagingOutlines::ShowLines() {
    if (!container) {
        container = SceneObject::Create("_outlines", Object());
        MovieStudioUtils::DisableGameObject(container, false, true);
    }
    SceneObject& lines = *container;
    const std::vector<EditorGizmos::Line> drawn = EditorGizmos::Instance().TakeLines();
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        // Children are matched to segments by index alone; which segment a child showed before
        // does not matter, as colour and points are set again below.
        SceneObject* line =
            static_cast<int>(index) < lines.ChildCount() ? lines.Child(static_cast<int>(index)) : nullptr;
        if (!line) {
            line = SceneObject::Create("Line", &lines);
            // The renderer is added only on creation, and the Get below relies on it, so the
            // container must hold no children of another kind.
            line->Add<LineRenderer>()->SetWidth(kLineWidth);
        }
        line->SetActive(true);
        auto* renderer = line->Get<LineRenderer>();
        renderer->SetColor(drawn[index].color);
        // The segment's ends are converted into the container's local space, because the line
        // objects hang below it.
        renderer->SetPoints({lines.ToLocal(drawn[index].from), lines.ToLocal(drawn[index].to)});
    }
    // Surplus objects are switched off and kept: after a frame with 12 segments, one with 8
    // deactivates children 8 to 11, and a later frame can wake them again.
    for (int index = static_cast<int>(drawn.size()); index < lines.ChildCount(); ++index) {
        lines.Child(index)->SetActive(false);
    }
}

}  // namespace MovieStudio::Shared
