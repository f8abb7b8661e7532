/*
 * Gives static access to the current grid, and passes many questions by cell straight on to its
 * GroundMap. A grid registers itself in OnCreated; GetBounds and Map then fill in the bounds and
 * the map on first use, so they need a grid to exist. Checks of a whole footprint are made here,
 * by asking the map about each cell. World positions are turned into cells within the bounds, and
 * heights come from a ray cast onto the ground.
 */
#include "game/world/ground/GameGrid.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/IBuilding.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/ground/AreaDatabase.h"

namespace {

constexpr float kGroundProbeHeight = 100;

struct CurrentGrid {
    Ref<GameGrid> grid;
};

/// It can still be followed while the scene is torn down.
Ref<GameGrid>& Current() {
    return PerRun<CurrentGrid>().grid;
}

// Applies the facing to the size before anything else, so that the cells tested are those the
// building would cover. If the facing swaps the sides, a size of 2 by 3 covers 3 by 2. The
// footprint must lie wholly within the bounds, and each cell must pass the given test and share
// one room.
template <class Test>
bool IsFootprintValid(GridPosition position, Vec2Int size, BuildingFacing facing, Test isCellValid) {
    const GridRect footprint(position, BuildingFacingUtils::AdjustDimension(size, facing));
    // An empty footprint has to be refused here, because all_of is true for no cells at all.
    if (footprint.width <= 0 || footprint.height <= 0 || !GameGrid::GetBounds().Contains(footprint)) {
        return false;
    }
    // The cell at the position sets the room for the rest. A footprint wholly in one room passes,
    // and so does one where GetRoom gives null throughout, but one that crosses a room's edge
    // fails.
    const IRoom* room = GameGrid::GetRoom(position);
    return std::ranges::all_of(footprint.GetGridPositions(),
                               [&](GridPosition cell) { return isCellValid(cell) && GameGrid::GetRoom(cell) == room; });
}

}  // namespace

GridPosition Utils::GridUtils::GetGridPosition(Vec3 worldPosition, const GridRect& bounds) {
    const GridPosition cell = GridPosition::Under(worldPosition);
    // XMax and YMax lie just past the last cell, hence the minus one. With x 0 and width 50, cell
    // 57 becomes 49 and cell -3 becomes 0.
    return {Clamp(cell.x, bounds.x, bounds.XMax() - 1), Clamp(cell.y, bounds.y, bounds.YMax() - 1)};
}

GameGrid* GameGrid::Instance() {
    return Current();
}

void GameGrid::OnCreated() {
    // The earlier grid is destroyed before the new one is registered, while Current still points
    // to the old one.
    DestroyNow(Instance());
    Current() = this;
    groundLayerMask = Layers::Mask("Ground");
}

const GridRect& GameGrid::GetBounds() {
    GridRect& bounds = Current()->bounds;
    // A width and height of zero mean that the bounds have not been worked out. The result is
    // written into the grid itself, so the area database is asked again only if it gave an empty
    // rectangle.
    if (bounds.width == 0 && bounds.height == 0) {
        bounds = AreaDatabase::Instance().CalculateGridBounds();
    }
    return bounds;
}

GroundMap& GameGrid::Map() {
    Ptr<GroundMap>& map = Current()->map;
    // The map takes the bounds as they are on the first call and is then kept, so a later change
    // of the bounds would not reach it.
    if (!map) {
        map = Make<GroundMap>(GetBounds());
    }
    return *map;
}

// The result is the cell's corner, not its middle, and the grid's y becomes the world's z. Without
// a height the ground is probed with a ray, which a caller that knows the height can spare.
Vec3 GameGrid::ToWorldPosition(GridPosition cell, std::optional<float> height) {
    const Vec2 corner = ToWorldPosition2D(cell);
    return {corner.x, height ? *height : GetWorldYAtPosition(corner.x, corner.y), corner.y};
}

GridPosition GameGrid::FromWorldPosition(Vec3 worldPosition) {
    const GridRect& bounds = GetBounds();
    // Without an extent there is no last cell to clamp to, as XMax() - 1 would lie below x, so the
    // cell is returned as it is.
    if (bounds.width == 0 || bounds.height == 0) {
        return GridPosition::Under(worldPosition);
    }
    return Utils::GridUtils::GetGridPosition(worldPosition, bounds);
}

float GameGrid::GetWorldYAtPosition(float x, float z) {
    return Current()->GetYAtPosition(x, z);
}

float GameGrid::GetYAtPosition(float x, float z) const {
    // The ray starts at height 100 and is 200 long, so it finds ground between 100 and -100. Where
    // it hits nothing, the height of the grid's own object is used.
    const Ray down{{x, kGroundProbeHeight, z}, -Axis::kUp};
    const std::optional<RayHit> hit = Physics::NearestHit(down, 2 * kGroundProbeHeight, groundLayerMask);
    return hit ? hit->point.y : Object()->Position().y;
}

Vec3 GameGrid::GetUnlockedCenter(float elevation) {
    return ToWorldPosition(Map().GetUnlockedCenter()) + Axis::kUp * elevation;
}

// None when the pointer is not over the ground. A point on the ground beyond the grid gives the
// nearest edge cell, because FromWorldPosition clamps it.
std::optional<GridPosition> GameGrid::GetMouseGridPosition() {
    const std::optional<Vec3> point = GameCamera::GetMousePositionOnGround();
    return point ? std::optional(FromWorldPosition(*point)) : std::nullopt;
}

// A miss gives the zero cell, which looks the same as a real hit there. Use GetMouseGridPosition
// where the difference matters.
GridPosition GameGrid::GetMouseGridPositionOrDefault() {
    return GetMouseGridPosition().value_or(GridPosition::Zero());
}

bool GameGrid::IsGridPositionValidForBuilding(GridPosition position, Vec2Int size, BuildingFacing facing,
                                              const IBuilding* buildingToIgnore, GroundLayer layer) {
    return IsFootprintValid(position, size, facing,
                            [&](GridPosition cell) { return Map().IsValidForBuilding(cell, buildingToIgnore, layer); });
}

bool GameGrid::IsGridPositionValidForWallBuilding(GridPosition position, Vec2Int size, BuildingFacing facing,
                                                  bool isDoubleSided, const IBuilding* buildingToIgnore) {
    return IsFootprintValid(position, size, facing, [&](GridPosition cell) {
        return Map().IsValidForWallBuilding(cell, facing, isDoubleSided, buildingToIgnore);
    });
}

// The building is passed as the one to ignore, so that the cells it already holds do not block it
// when it moves by one cell. Wall buildings take the wall check, which does not use the layer.
bool GameGrid::IsGridPositionValidBuilding(const IBuilding& building, GridPosition position, GroundLayer layer) {
    const Vec2Int size = building.GetBuildingItemDescription()->Size();
    if (building.IsWallBuilding()) {
        return IsGridPositionValidForWallBuilding(position, size, building.Facing(),
                                                  building.IsDoubleSidedWallBuilding(), &building);
    }
    return IsGridPositionValidForBuilding(position, size, building.Facing(), &building, layer);
}

// The cell goes to the map unclamped; one that came from FromWorldPosition has already been pulled
// inside the bounds.
bool GameGrid::IsGridPositionOutOfBound(GridPosition cell) {
    return Map().IsGridPositionOutOfBound(cell);
}

bool GameGrid::IsGridPositionUnlocked(GridPosition cell) {
    return Map().IsGridPositionUnlocked(cell);
}

// A position beyond the grid is clamped first, so it gets the answer of the nearest edge cell.
bool GameGrid::IsWorldPositionUnlocked(Vec3 worldPosition) {
    return IsGridPositionUnlocked(FromWorldPosition(worldPosition));
}

bool GameGrid::IsGridPositionOccupied(GridPosition cell, GroundLayer layer) {
    return Map().IsGridPositionOccupied(cell, layer);
}

bool GameGrid::IsGridPositionWalkable(GridPosition cell, GroundLayer layer) {
    return Map().IsGridPositionWalkable(cell, layer);
}

bool GameGrid::IsGridPositionWalkableAndUnoccupied(GridPosition cell, GroundLayer layer) {
    return Map().IsGridPositionWalkableAndUnoccupied(cell, layer);
}

std::vector<GridPosition> GameGrid::GetReachableGridPositions(GridPosition start, int maxDistance) {
    return Map().GetReachableGridPositions(start, maxDistance);
}

void GameGrid::SetUnlocked(const GridRect& area, bool value, GroundLayer layer) {
    Map().SetUnlocked(area, value, layer);
}

void GameGrid::SetWalkable(GridPosition cell, bool value, GroundLayer layer) {
    Map().SetWalkable(cell, value, layer);
}

void GameGrid::SetOccupied(GridPosition cell, bool value, GroundLayer layer) {
    Map().SetOccupied(cell, value, layer);
}

void GameGrid::SetOccupied(const GridRect& area, bool value, GroundLayer layer) {
    Map().SetOccupied(area, value, layer);
}

IBuilding* GameGrid::GetBuilding(int id) {
    return Map().GetBuilding(id);
}

IBuilding* GameGrid::GetBuildingAtGridPosition(GridPosition cell, GroundLayer layer) {
    return Map().GetBuildingAtGridPosition(cell, layer);
}

// Asks about one cell only. The overload with a size adds the checks for bounds and for a single
// room.
bool GameGrid::IsGridPositionValidForBuilding(GridPosition cell, const IBuilding* buildingToIgnore, GroundLayer layer) {
    return Map().IsValidForBuilding(cell, buildingToIgnore, layer);
}

bool GameGrid::IsBoundsValidForBuilding(const GridRect& area, GroundLayer layer) {
    return Map().IsBoundsValidForBuilding(area, layer);
}

bool GameGrid::IsBuildingPlacableAtGridPosition(const IBuilding& building, GridPosition position) {
    return Map().IsBuildingPlacableAtGridPosition(building, position);
}

bool GameGrid::IsBuildingOutOfBoundsAtGridPosition(const IBuilding& building, GridPosition position) {
    return Map().IsBuildingOutOfBoundsAtGridPosition(building, position);
}

void GameGrid::AddBuilding(IBuilding& building) {
    Map().AddBuilding(building);
}

void GameGrid::RemoveBuilding(IBuilding& building) {
    Map().RemoveBuilding(building);
}

bool GameGrid::HasWall(GridPosition cell, BuildingFacing facing) {
    return Map().HasWall(cell, facing);
}

bool GameGrid::HasWall(GridPosition cell) {
    return Map().HasWall(cell);
}

// The single-cell form of the wall check, which the overload with a size runs for each cell of its
// footprint.
bool GameGrid::IsGridPositionValidForWallBuilding(GridPosition cell, BuildingFacing facing, bool isDoubleSided,
                                                  const IBuilding* buildingToIgnore) {
    return Map().IsValidForWallBuilding(cell, facing, isDoubleSided, buildingToIgnore);
}

bool GameGrid::IsGridPositionValidForWallBuilding(const WallBuilding& wallBuilding, GridPosition cell,
                                                  BuildingFacing facing) {
    return Map().IsGridPositionValidForWallBuilding(wallBuilding, cell, facing);
}

WallBuilding* GameGrid::GetDoubleSidedWallBuildingAtGridPosition(GridPosition cell, BuildingFacing facing) {
    return Map().GetDoubleSidedWallBuildingAtGridPosition(cell, facing);
}

std::vector<WallBuilding*> GameGrid::GetDoubleSidedWallBuildingsAtGridPosition(GridPosition cell) {
    return Map().GetDoubleSidedWallBuildingsAtGridPosition(cell);
}

bool GameGrid::HasAnyDoorBuildingAtGridPosition(GridPosition cell) {
    return Map().HasAnyDoorBuildingAtGridPosition(cell);
}

bool GameGrid::HasDoorBuildingAtGridPosition(const DoorBuilding& door, GridPosition cell) {
    return Map().HasDoorBuildingAtGridPosition(door, cell);
}

// IsFootprintValid compares these pointers, so the cells of one room must all give the same
// object.
IRoom* GameGrid::GetRoom(GridPosition cell) {
    return Map().GetRoom(cell);
}

std::vector<IRoom*> GameGrid::GetRooms() {
    return Map().GetRooms();
}

bool GameGrid::IsGridPositionValidForRoom(GridPosition cell, const IRoom* roomToIgnore) {
    return Map().IsGridPositionValidForRoom(cell, roomToIgnore);
}

bool GameGrid::IsBoundsValidForRoom(const GridRect& area, const IRoom* roomToIgnore) {
    return Map().IsValidForRoom(area, roomToIgnore);
}

void GameGrid::AddRoom(IRoom& room) {
    Map().AddRoom(room);
}

void GameGrid::RemoveRoom(IRoom& room) {
    Map().RemoveRoom(room);
}
