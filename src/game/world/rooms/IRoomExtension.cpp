/*
 * Keeps a room's floor tiles and wall segments in step with its size, and answers questions about
 * its cells. A wall is a list of segments for one facing, and a segment's place in the list
 * decides its cell. Resizing therefore adds or drops segments at the end of a list, and
 * RefreshAllWalls then puts them in place, picks their prefabs and hangs the wallpaper. Wall
 * counts change by the difference from the old size, so they are resized before the room's size is
 * set.
 */
#include "game/world/rooms/IRoomExtension.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "game/world/buildings/kinds/WallBuilding.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/rooms/RoomItemLayout.h"
#include "game/world/rooms/RoomWall.h"
#include "game/world/rooms/wallpaper/WallpaperItemDescription.h"

namespace IRoomExtension {

using enum BuildingFacing;

namespace {

constexpr const char* kPlainWall = "Buildings/wall_basic";

bool RunsAlongX(BuildingFacing facing) {
    return facing == UP || facing == DOWN;
}

// Index 0 is the low end. In a room of 4 by 3, segment 2 of the UP wall is in cell (2, 2), and
// segment 2 of the RIGHT wall is in cell (3, 2).
GridPosition LocalCellOfSegment(Vec2Int size, BuildingFacing facing, int index) {
    if (RunsAlongX(facing)) {
        return {index, facing == UP ? size.y - 1 : 0};
    }
    return {facing == RIGHT ? size.x - 1 : 0, index};
}

bool StandsInDynamicState(const IRoom& room, const RoomWall& wall) {
    // Seen square on, a side wall gives a rounding error of either sign.
    constexpr float kEdgeOn = 1e-4f;
    // A negative dot product means that the wall faces against the camera's view. A result such as
    // -0.00003 counts as edge-on, so that wall stays down instead of flickering with the rounding.
    return glm::dot(wall.Object()->Forward(), GameCamera::Forward()) < -kEdgeOn && !FindAdjacentRoom(room, wall);
}

}  // namespace

// Drops unsaved changes to the tiles, position and size in favour of the stored placement.
void UpdateFromLayout(IRoom& room) {
    const GridRect placed = room.LayoutBounds();
    room.tileIds = room.GetLayout()->tileGrid.TileIds();
    // The position comes before SetSize, because refreshing the walls looks up doors and windows
    // by world cell.
    room.SetPosition(placed.Position());
    // Must run while Size() still gives the old size, or the difference would be zero and no
    // segment would be added or dropped.
    ResizeWalls(room, placed.Size() - room.Size());
    room.SetSize(placed.Size());
    // Old and new size are equal by now, so this only mends the length of the list: a short one is
    // filled up with the default tile and a long one is cut.
    ResizeTiles(room, placed.Size(), {});
}

// Ignores a size below one cell, and also an unchanged size, whatever the offset. Both steps read
// the old size from the room, so the caller must not set the new one first.
void Resize(IRoom& room, Vec2Int newSize, GridPosition tileOffset) {
    if (newSize.x < 1 || newSize.y < 1 || newSize == room.Size()) {
        return;
    }
    ResizeTiles(room, newSize, tileOffset);
    ResizeWalls(room, newSize - room.Size());
}

void ResizeTiles(IRoom& room, Vec2Int newSize, GridPosition tileOffset) {
    const GridRect resized({}, newSize);
    std::vector<int> tiles(static_cast<std::size_t>(newSize.x) * newSize.y, room.DefaultTileId());
    std::size_t oldIndex = 0;
    // Walks the old cells, shifted to where they lie in the new room, in the order in which the
    // old tiles are stored.
    for (const GridPosition cell : GridRect(tileOffset, room.Size()).GetGridPositions()) {
        if (resized.Contains(cell) && oldIndex < room.tileIds.size()) {
            // Tiles run up a column before the next one starts. When a 2 by 2 room grows to 3 by 2
            // with offset (1, 0), old tile 0 goes to cell (1, 0), index 1 * 2 + 0 = 2, and the new
            // column 0 keeps the default.
            tiles[cell.x * newSize.y + cell.y] = room.tileIds[oldIndex];
        }
        // Counts the cells that were cut off too, so that the index stays in step with the walk.
        ++oldIndex;
    }
    room.tileIds = std::move(tiles);
}

// A change of (2, -1) gives the UP and DOWN walls two more segments each and takes one from LEFT
// and RIGHT. New segments have no proper cell until RefreshAllWalls places them.
void ResizeWalls(IRoom& room, Vec2Int wallDelta) {
    for (const BuildingFacing facing : kRoomFacings) {
        const int delta = RunsAlongX(facing) ? wallDelta.x : wallDelta.y;
        for (int added = 0; added < delta; ++added) {
            CreateWall(room, facing);
        }
        // For a wall that grew or kept its length the count is zero or negative, and nothing is
        // destroyed.
        DestroyWalls(room, facing, -delta);
    }
}

// Rebuilds the walls from nothing. The search through the children also catches wall objects that
// no list holds, including inactive ones.
void InitializeWalls(IRoom& room) {
    for (const BuildingFacing facing : kRoomFacings) {
        room.Walls(facing).clear();
    }
    for (const RoomWall* wall : room.GetSceneObject()->GetAllInChildren<RoomWall>(Inactive::Include)) {
        DestroyNow(wall->Object());
    }
    // The lists are empty here, so the whole size serves as the difference.
    ResizeWalls(room, room.Size());
}

// With an index, the new wall replaces the entry there and the list keeps its length; an index
// past the end throws.
RoomWall* CreateWall(IRoom& room, BuildingFacing facing, std::optional<std::size_t> index) {
    RoomWall* wall = SceneObject::Create("Wall", room.GetSceneObject())->Add<RoomWall>();
    // The cell is a placeholder, but the facing must be right from the start, since DestroyWall
    // uses it to choose the list.
    wall->SetPositionAndFacing({}, facing);
    IRoom::Segments& segments = room.Walls(facing);
    (index ? segments.at(*index) : segments.emplace_back()) = wall;
    return wall;
}

void DestroyWall(IRoom& room, RoomWall& wall) {
    std::erase_if(room.Walls(wall.Facing()), [&](const Ref<RoomWall>& listed) { return listed.Identity() == &wall; });
    DestroyNow(wall.Object());
}

// Takes segments from the high end, so the indices of the remaining ones still match their cells.
// A count above the length empties the list and stops.
void DestroyWalls(IRoom& room, BuildingFacing facing, int count) {
    const IRoom::Segments& segments = room.Walls(facing);
    for (; count > 0 && !segments.empty(); --count) {
        // DestroyWall shortens this same list, so back() is another segment on the next pass.
        DestroyWall(room, *segments.back());
    }
}

// Run this after a change of size or of doors and windows. It does not change the number of
// segments, which ResizeWalls must already have fitted to the size.
void RefreshAllWalls(IRoom& room) {
    for (const BuildingFacing facing : kRoomFacings) {
        const IRoom::Segments& segments = room.Walls(facing);
        for (int index = 0; index < std::ssize(segments); ++index) {
            // A segment whose object is gone is made anew in its old place.
            RoomWall* wall = segments[index] ? segments[index].Get() : CreateWall(room, facing, index);
            wall->SetPositionAndFacing(LocalCellOfSegment(room.Size(), facing, index), facing);
            RefreshWallPrefab(room, *wall);
        }
    }
    // Comes last so that segments created in the loop above get their wallpaper too.
    RefreshAllWallpaper(room);
}

std::string GetWallPrefab(const IRoom& room, GridPosition localPosition, BuildingFacing facing) {
    const GridPosition cell = room.Position() + localPosition;
    const WallBuilding* fitting = GameGrid::GetDoubleSidedWallBuildingAtGridPosition(cell, facing);
    // The plain wall serves both when nothing is fitted here and when the fitting names no prefab
    // for this cell.
    return fitting ? fitting->GetWallPrefab(cell, facing).value_or(kPlainWall) : kPlainWall;
}

void RefreshWallPrefab(const IRoom& room, RoomWall& wall) {
    wall.SetContent(GetWallPrefab(room, wall.GetGridPosition(), wall.Facing()));
}

void RefreshWall(const IRoom& room, GridPosition position, BuildingFacing facing) {
    if (RoomWall* wall = FindRoomWall(room, position, facing)) {
        RefreshWallPrefab(room, *wall);
    }
}

// Accepts a wall only as seen from its inner cell, unlike FindRoomWall. In a room of 4 by 3, cell
// (3, 1) facing RIGHT is valid, but (4, 1) facing LEFT is not, though both mean the same wall.
bool IsValidWallLocalPositionForFacing(const IRoom& room, GridPosition localPosition, BuildingFacing facing) {
    const GridRect floor({}, room.Size());
    GridPosition across = localPosition;
    BuildingFacingUtils::FlipGridPositionAndFacing(across, facing);
    return floor.Contains(localPosition) && !floor.Contains(across);
}

bool IsValidWallPositionForFacing(const IRoom& room, GridPosition position, BuildingFacing facing) {
    return IsValidWallLocalPositionForFacing(room, position - room.Position(), facing);
}

RoomWall* FindRoomWall(const IRoom& room, GridPosition position, BuildingFacing facing) {
    if (!HasWall(room, position, facing)) {
        return nullptr;
    }
    // Segments are listed under the facing seen from inside, so a view from outside is turned
    // round first. For a room at (10, 5) of 4 by 3, cell (14, 6) facing LEFT becomes (13, 6)
    // facing RIGHT, which is index 1 of that list.
    if (!ContainsGridPosition(room, position)) {
        BuildingFacingUtils::FlipGridPositionAndFacing(position, facing);
    }
    const GridPosition local = position - room.Position();
    const int index = RunsAlongX(facing) ? local.x : local.y;
    return index < std::ssize(room.Walls(facing)) ? room.Walls(facing)[index].Get() : nullptr;
}

bool HasWall(const IRoom& room, GridPosition position, BuildingFacing facing) {
    const GridRect floor = GetViewBounds(room);
    GridPosition across = position;
    BuildingFacingUtils::FlipGridPositionAndFacing(across, facing);
    return floor.Contains(position) != floor.Contains(across);
}

// The wall's own cell is local, so the room's position is added before stepping across to the
// neighbouring cell.
IRoom* FindAdjacentRoom(const IRoom& room, const RoomWall& wall) {
    GridPosition across = room.Position() + wall.GetGridPosition();
    BuildingFacing facing = wall.Facing();
    BuildingFacingUtils::FlipGridPositionAndFacing(across, facing);
    return GameGrid::GetRoom(across);
}

std::vector<BuildingFacing> GetWallFacings(const IRoom& room, GridPosition position) {
    // The order sets the priority in FindWallSide: a cell in the lowest corner has both LEFT and
    // DOWN, and LEFT wins.
    std::vector<BuildingFacing> facings = {LEFT, DOWN, RIGHT, UP};
    std::erase_if(facings, [&](BuildingFacing it) { return !IsValidWallPositionForFacing(room, position, it); });
    return facings;
}

std::optional<BuildingFacing> FindWallSide(const IRoom& room, GridPosition position) {
    const std::vector<BuildingFacing> facings = GetWallFacings(room, position);
    return facings.empty() ? std::nullopt : std::optional(facings.front());
}

// The bands of adjoining walls overlap in the corners. The width is not limited to the room's
// size. With y 5, height 3 and width 1, the UP band is row 7, as YMax is one past the last row.
GridRect GetWallBounds(const IRoom& room, BuildingFacing facing, int width) {
    const GridRect floor = GetViewBounds(room);
    switch (facing) {
        case LEFT:
            return {floor.x, floor.y, width, floor.height};
        case UP:
            return {floor.x, floor.YMax() - width, floor.width, width};
        case RIGHT:
            return {floor.XMax() - width, floor.y, width, floor.height};
        case DOWN:
            return {floor.x, floor.y, floor.width, width};
    }
    return {};
}

void RefreshWallState(const IRoom& room, RoomWallState state) {
    if (state == RoomWallState::Dynamic) {
        SetWallStateDynamic(room);
    } else {
        SetWallVisibility(room, state == RoomWallState::Up);
    }
}

// Reads the current state from the manager, where the overload for the whole room takes it as an
// argument.
void RefreshWallState(const IRoom& room, RoomWall& wall) {
    wall.SetTopVisible(RoomWallStateManager::IsUp() ||
                       (RoomWallStateManager::IsDynamic() && StandsInDynamicState(room, wall)));
}

// Expects no dropped entries in the lists; RefreshAllWalls fills such gaps.
void SetWallVisibility(const IRoom& room, bool topVisible) {
    for (const BuildingFacing facing : kRoomFacings) {
        for (RoomWall* wall : room.Walls(facing)) {
            wall->SetTopVisible(topVisible);
        }
    }
}

void SetWallStateDynamic(const IRoom& room) {
    for (const BuildingFacing facing : kRoomFacings) {
        for (RoomWall* wall : room.Walls(facing)) {
            wall->SetTopVisible(StandsInDynamicState(room, *wall));
        }
    }
}

const RoomWallpaper* GetWallpaper(const IRoom& room, BuildingFacing facing, RoomWallSide side) {
    return room.GetLayout()->GetWallpaper(facing, side);
}

void SetWallpaper(const IRoom& room, const WallpaperItemDescription* wallpaper, BuildingFacing facing,
                  RoomWallSide side) {
    // Loaded once and shared by the segments of this wall.
    const Ptr<Material> material = wallpaper ? wallpaper->LoadWallpaperMaterial() : Ptr<Material>();
    for (RoomWall* wall : room.Walls(facing)) {
        wall->SetWallpaperMaterial(material, side);
    }
}

void RefreshWallpaper(const IRoom& room, BuildingFacing facing, RoomWallSide side) {
    const RoomWallpaper* stored = GetWallpaper(room, facing, side);
    // A side with no stored wallpaper is bared, which clears a paper shown there only as a
    // preview.
    SetWallpaper(room, stored ? stored->GetWallpaperItemDescription() : nullptr, facing, side);
}

void RefreshAllWallpaper(const IRoom& room) {
    for (const BuildingFacing facing : kRoomFacings) {
        RefreshWallpaper(room, facing, RoomWallSide::Inside);
        RefreshWallpaper(room, facing, RoomWallSide::Outside);
    }
}

// Built from the live position and size, not from the layout, so it follows a room while it is
// being edited.
GridRect GetViewBounds(const IRoom& room) {
    return {room.Position(), room.Size()};
}

Rect GetViewLocalRect(const IRoom& room) {
    const Vec2 size(room.Size());
    return {0, 0, size.x, size.y};
}

bool ContainsGridPosition(const IRoom& room, GridPosition position) {
    return GetViewBounds(room).Contains(position);
}

bool ContainsGridPosition(const IRoom& room, const GridRect& area) {
    return GetViewBounds(room).Contains(area);
}

bool ContainsPoint(const IRoom& room, Vec3 point) {
    return ContainsGridPosition(room, GridPosition::Under(point));
}

GridPosition GetClosestGridPositionInRoom(const IRoom& room, GridPosition position) {
    const GridRect floor = GetViewBounds(room);
    // The maximum is one past the last cell, hence the less one: for x 10 and width 4, an x of 20
    // becomes 13.
    return {Clamp(position.x, floor.x, floor.XMax() - 1), Clamp(position.y, floor.y, floor.YMax() - 1)};
}

// Changes only the room's own copy, which reaches the layout when it is saved. In a room at (10,
// 5) with height 3, cell (12, 6) is local (2, 1) and has index 2 * 3 + 1 = 7.
void UpdateTile(IRoom& room, GridPosition position, int tileId) {
    const GridPosition local = position - room.Position();
    const int index = local.x * room.Size().y + local.y;
    if (index >= 0 && index < std::ssize(room.tileIds)) {
        room.tileIds[index] = tileId == 0 ? room.DefaultTileId() : tileId;
    }
}

void Move(IRoom& room, GridPosition delta) {
    room.SetPosition(room.Position() + delta);
}

bool CanExpand(const IRoom& room, GridPosition deltaPosition, Vec2Int deltaSize) {
    const GridRect grown(room.Position() + deltaPosition, room.Size() + deltaSize);
    return grown.width >= 1 && grown.height >= 1 && GameGrid::IsBoundsValidForRoom(grown, &room);
}

bool CanExpand(const IRoom& room, Vec2Int deltaSize) {
    return CanExpand(room, GridPosition::Zero(), deltaSize);
}

bool CanExpand(const IRoom& room, BuildingFacing facing) {
    GridPosition step;
    // Flipping the zero cell leaves the step of one cell towards that facing, such as (-1, 0) for
    // LEFT.
    BuildingFacingUtils::FlipGridPositionAndFacing(step, facing);
    return CanExpand(room, 1, Vec3(step.x, 0, step.y));
}

bool CanExpand(const IRoom& room, int delta, Vec3 direction) {
    const Vec2Int way = GridPosition::Nearest(direction).ToVector();
    // Growing towards a low side must also move the lowest cell. One cell LEFT gives a shift of
    // (-1, 0) and a size change of (1, 0), so the right edge stays; one cell RIGHT changes only
    // the size.
    return CanExpand(room, GridPosition::From(glm::min(way, 0) * delta), glm::abs(way) * delta);
}

}  // namespace IRoomExtension
