// The part of RoomEditPanel that moves the room with its buildings, and says where it fits.

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/world/buildings/Building.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/rooms/IRoomExtension.h"
#include "game/world/rooms/RoomManager.h"
#include "game/world/rooms/construction/RoomEditPanel.h"

namespace {

/// Where it is shown. It is not held within the grid, so that it comes back with a room that was dragged off it.
GridPosition CurrentSpot(const Building& building) {
    // The offset between a building and its cell depends on the facing, and comes off before
    // rounding. Shown at (7.5, 0, 3.5) with an offset of (0.5, 0.5), it is on cell (7, 3).
    const Vec2 offset = building.GetPositionOffset(building.Facing());
    return GridPosition::Nearest(building.Object()->Position() - Vec3(offset.x, 0, offset.y));
}

GridRect CurrentFootprint(const Building& building) {
    return building.GetBoundsOnGrid(building.Facing(), CurrentSpot(building));
}

// Moves only what is shown. Position() keeps the placed cell, which packing and ApplyMove compare
// against.
void Shift(Building& building, GridPosition delta) {
    building.UpdateTransform(CurrentSpot(building) + delta, building.Facing());
}

/// Whether it goes through the wall on that side of the cell, from whichever side.
bool FillsWall(const Building& building, GridPosition cell, BuildingFacing facing) {
    if (building.Facing() != facing) {
        // The same wall, seen from the cell beyond it, has the opposite facing. Both parameters
        // are copies, so the flip stays in here.
        BuildingFacingUtils::FlipGridPositionAndFacing(cell, facing);
    }
    return building.Facing() == facing && CurrentFootprint(building).Contains(cell);
}

}  // namespace

bool RoomEditPanel::TryMoveRoom(GridPosition gridPosition) {
    if (gridPosition == room->Position()) {
        return false;
    }
    // Must run before the room moves, since both the delta and the test for being inside read its
    // present place. Buildings that shrinking left outside stay where they are.
    for (Building* building : MovingBuildings()) {
        if (IsBuildingInMovingRoom(*building)) {
            Shift(*building, gridPosition - room->Position());
        }
    }
    room->SetPosition(gridPosition);
    IRoomExtension::RefreshAllWalls(*room);
    RefreshAfterChange();
    return true;
}

bool RoomEditPanel::TryResizeRoom(const GridRect& bounds) {
    const GridRect before = IRoomExtension::GetViewBounds(*room);
    if (bounds == before) {
        return false;
    }
    // Pulling the left edge from x 3 to x 1 gives an offset of 2 along x. The total must include
    // it before CarryWallBuildings, which packs by that total.
    const GridPosition tileOffset = before.Position() - bounds.Position();
    roomTileGridPositionOffset = roomTileGridPositionOffset + tileOffset;
    CarryWallBuildings(before, bounds);

    IRoomExtension::Resize(*room, bounds.Size(), tileOffset);
    room->SetPosition(bounds.Position());
    room->SetSize(bounds.Size());
    IRoomExtension::SetWallVisibility(*room, false);
    RefreshAfterChange();
    return true;
}

// Expects a single edge to have moved. A changed position means a low edge; otherwise the size
// tells which high edge it was. Buildings on that wall go along with it, and those on the two
// walls that grew or shrank are packed anew, beginning at the moved end.
void RoomEditPanel::CarryWallBuildings(const GridRect& from, const GridRect& to) {
    using enum BuildingFacing;
    const bool isLowEdge = to.Position() != from.Position();
    const bool isAlongX = isLowEdge ? to.x != from.x : to.width != from.width;
    if (isLowEdge) {
        MoveWallBuildings(isAlongX ? LEFT : DOWN, to.Position() - from.Position());
    } else if (isAlongX) {
        MoveWallBuildings(RIGHT, {to.width - from.width, 0});
    } else {
        MoveWallBuildings(UP, {0, to.height - from.height});
    }
    AdjustWallBuildingPositions(isAlongX ? UP : LEFT, to, !isLowEdge);
    AdjustWallBuildingPositions(isAlongX ? DOWN : RIGHT, to, !isLowEdge);
}

void RoomEditPanel::MoveWallBuildings(BuildingFacing wallFacing, GridPosition delta) {
    for (Building* building : MovingBuildings()) {
        if (IsWallBuildingOnRoomSide(*building, wallFacing)) {
            Shift(*building, delta);
        }
    }
}

bool RoomEditPanel::IsWallBuildingOnRoomSide(const Building& building, BuildingFacing side) const {
    // Goes by the placed cell and the stored layout, not by what is shown, so a building keeps its
    // wall throughout the edit. On the left wall it faces LEFT from a cell inside the room, and
    // RIGHT from the cell outside.
    const bool isInside = room->LayoutBounds().Contains(building.Position());
    return building.IsWallBuilding() && building.Facing() == (isInside ? side : BuildingFacingUtils::GetOpposite(side));
}

// Every step packs from the placed cells, so that a building goes back to its own when the wall grows again.
void RoomEditPanel::AdjustWallBuildingPositions(BuildingFacing side, const GridRect& newBounds, bool reversed) {
    const int axis = side == BuildingFacing::UP || side == BuildingFacing::DOWN ? 0 : 1;
    const auto placed = [axis](const Building* building) { return building->Position().ToVector()[axis]; };
    std::vector<Building*> buildings = MovingBuildings();
    std::erase_if(buildings, [&](const Building* building) { return !IsWallBuildingOnRoomSide(*building, side); });
    std::ranges::stable_sort(buildings, {}, [&](const Building* it) { return reversed ? -placed(it) : placed(it); });

    // Packing is reckoned in the coordinates of the stored layout, changed by resizing alone, so
    // that dragging the whole room does not disturb it.
    const int low = (room->LayoutBounds().Position() - roomTileGridPositionOffset).ToVector()[axis];
    const int high = low + newBounds.Size()[axis];
    int limit = reversed ? high : low;
    for (Building* building : buildings) {
        const int length = building->GetBoundsOnGrid().Size()[axis];
        // With low 3 and high drawn in to 7, going down from the high end, a building of length 1
        // placed at 8 starts at 6, and then one of length 2 placed at 5 starts at 4. On a wall too
        // short for them all, the far end is the last bound, and they overlap there.
        const int start = reversed ? std::max(std::min(placed(building), limit - length), low)
                                   : std::min(std::max(placed(building), limit), high - length);
        limit = reversed ? start : start + length;

        Vec2Int spot = CurrentSpot(*building).ToVector();
        // Back to where the room is shown: start 6, with low 3 and the room now at 13, gives 16.
        spot[axis] = start + newBounds.Position().ToVector()[axis] - low;
        building->UpdateTransform(GridPosition::From(spot), building->Facing());
    }
}

bool RoomEditPanel::IsBuildingInMovingRoom(const Building& building) const {
    // A wall building counts as inside even when its cell lies on the outer side of the wall.
    return building.IsWallBuilding() || IRoomExtension::ContainsGridPosition(*room, CurrentFootprint(building));
}

bool RoomEditPanel::HasInvalidMovingBuildingOutsideRoom() const {
    return std::ranges::any_of(MovingBuildings(), [this](const Building* building) {
        // The grid is asked only about buildings left behind, and about the cells where they are
        // shown.
        return !IsBuildingInMovingRoom(*building) && !GameGrid::IsBoundsValidForBuilding(CurrentFootprint(*building));
    });
}

bool RoomEditPanel::IsValidRoomPosition() const {
    return std::ranges::all_of(IRoomExtension::GetViewBounds(*room).GetGridPositions(),
                               [this](GridPosition cell) { return IsValidRoomPositionAtTile(cell); });
}

bool RoomEditPanel::IsValidRoomPositionAtTile(GridPosition cell) const {
    if (!GameGrid::IsGridPositionUnlocked(cell) || RoomManager::Instance()->FindRoomByGridPosition(cell, room)) {
        return false;
    }
    const IBuilding* standing = GameGrid::GetBuildingAtGridPosition(cell);
    // A building that stands on the ground may be taken into the room, but only if it fits inside.
    if (standing && !IRoomExtension::ContainsGridPosition(*room, standing->BoundsOnGrid())) {
        return false;
    }
    // A lifted building spoils a cell that another one stands on, and also any cell it covers
    // while it is not properly inside the room. Wall buildings are left to HasWallBuildingClash.
    const auto spoilsCell = [&](const Building* lifted) {
        return !lifted->IsWallBuilding() && CurrentFootprint(*lifted).Contains(cell) &&
               (standing || !IsBuildingInMovingRoom(*lifted));
    };
    return std::ranges::none_of(MovingBuildings(), spoilsCell) && !HasWallBuildingClash(cell);
}

bool RoomEditPanel::HasWallBuildingClash(GridPosition cell) const {
    std::vector<Building*> fittings = MovingBuildings();
    std::erase_if(fittings, [](const Building* building) { return !building->IsDoubleSidedWallBuilding(); });
    return std::ranges::any_of(kRoomFacings, [&](BuildingFacing facing) {
        const auto lifted = std::ranges::count_if(fittings, [&](Building* it) { return FillsWall(*it, cell, facing); });
        // A wall takes one double-sided building. Where the grid already has one, a single lifted
        // one is too many (1 > 0); on a free wall it takes two (2 > 1).
        return lifted > (GameGrid::GetDoubleSidedWallBuildingAtGridPosition(cell, facing) ? 0 : 1);
    });
}
