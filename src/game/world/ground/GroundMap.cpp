/*
 * Keeps the state of a fixed rectangle of cells: flags and a building for each layer, the room,
 * and, in a separate table by cell and side, the buildings in walls. FindCell and FindSpot give
 * null outside the map, so flags read as false there and are not set. Adding a building notes the
 * cells it was written into, and removal relies on that note alone. Placement checks read the
 * building references, not the occupied flag. Events fire after the map has changed, so listeners
 * see the new state.
 */
#include "game/world/ground/GroundMap.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/IBuilding.h"
#include "game/world/buildings/kinds/DoorBuilding.h"
#include "game/world/buildings/kinds/WallBuilding.h"
#include "game/world/rooms/IRoomExtension.h"

namespace {

constexpr std::array kSides = {BuildingFacing::LEFT, BuildingFacing::UP, BuildingFacing::RIGHT, BuildingFacing::DOWN};

// Must hold before a facing is used as an index into the sides of a wall entry.
bool IsSide(BuildingFacing facing) {
    return std::ranges::count(kSides, facing) > 0;
}

GroundLayer LayerOf(const IBuilding& building) {
    return building.GetBuildingItemDescription()->groundLayer;
}

// Takes the size the building has on the grid now, so a footprint follows its current facing, and
// only the corner is moved.
GridRect FootprintAt(const IBuilding& building, GridPosition position) {
    return {position, building.BoundsOnGrid().Size()};
}

/// Stops at the first failure, so a huge area costs no more than the map.
template <class Test>
bool AllCells(const GridRect& area, Test test) {
    for (int x = area.x; x < area.XMax(); ++x) {
        for (int y = area.y; y < area.YMax(); ++y) {
            if (!test(GridPosition{x, y})) {
                return false;
            }
        }
    }
    // An area without cells passes, since there is nothing to fail.
    return true;
}

}  // namespace

// Negative sizes make an empty map, and the product is taken in size_t so that a large one does
// not overflow int.
GroundMap::GroundMap(const GridRect& bounds)
    : bounds(bounds), cells(static_cast<std::size_t>(std::max(bounds.width, 0)) * std::max(bounds.height, 0)) {}

const GroundMap::Cell* GroundMap::FindCell(GridPosition position) const {
    if (!bounds.Contains(position)) {
        return nullptr;
    }
    // Cells lie row by row, counted from the lowest corner. With bounds x=-2, y=-3, width=10,
    // position (0, -1) is at 2 + 2 * 10 = 22.
    return &cells[(position.x - bounds.x) + static_cast<std::size_t>(position.y - bounds.y) * bounds.width];
}

GroundMap::Cell* GroundMap::FindCell(GridPosition position) {
    return const_cast<Cell*>(std::as_const(*this).FindCell(position));
}

const GroundMap::Spot* GroundMap::FindSpot(GridPosition position, GroundLayer layer) const {
    const Cell* cell = FindCell(position);
    const auto index = static_cast<std::size_t>(layer);
    // A layer value outside the known ones gives null, just like a cell outside the map.
    return cell && index < kLayerCount ? &cell->layers[index] : nullptr;
}

GroundMap::Spot* GroundMap::FindSpot(GridPosition position, GroundLayer layer) {
    return const_cast<Spot*>(std::as_const(*this).FindSpot(position, layer));
}

// Cropping first keeps a huge area from costing more than the map, and ensures that FindCell
// succeeds for every cell returned.
std::vector<GridPosition> GroundMap::CellsWithin(GridRect area) const {
    area.CropWithin(bounds);
    return area.GetGridPositions();
}

bool GroundMap::IsGridPositionUnlocked(GridPosition cell, GroundLayer layer) const {
    const Spot* spot = FindSpot(cell, layer);
    return spot && spot->unlocked;
}

bool GroundMap::IsGridPositionOccupied(GridPosition cell, GroundLayer layer) const {
    const Spot* spot = FindSpot(cell, layer);
    return spot && spot->occupied;
}

bool GroundMap::IsGridPositionWalkable(GridPosition cell, GroundLayer layer) const {
    const Spot* spot = FindSpot(cell, layer);
    // Unlocked land is walkable whatever its walkable flag says; the flag matters only where land
    // is locked.
    return spot && (spot->unlocked || spot->walkable);
}

bool GroundMap::IsGridPositionWalkableAndUnoccupied(GridPosition cell, GroundLayer layer) const {
    return IsGridPositionWalkable(cell, layer) && !IsGridPositionOccupied(cell, layer);
}

// No path is searched. Candidates come from a rectangle at most maxDistance cells wide and high,
// and each must be unlocked, without a building on the default layer, and not occupied.
std::vector<GridPosition> GroundMap::GetReachableGridPositions(GridPosition start, int maxDistance) const {
    GridRect offsets(0, 0, maxDistance, maxDistance);
    offsets.SetCenter(start);
    offsets.CropWithin(unlockedBounds);
    offsets.SetCenter(GridPosition::Zero());

    std::vector<GridPosition> reachable;
    for (const GridPosition offset : offsets.GetGridPositions()) {
        const GridPosition cell = start + offset;
        if (std::abs(offset.x) + std::abs(offset.y) <= maxDistance &&
            IsValidForBuilding(cell, nullptr, GroundLayer::Default) && IsGridPositionWalkableAndUnoccupied(cell)) {
            reachable.push_back(cell);
        }
    }
    return reachable;
}

// unlockedBounds only grows: locking an area clears the flags but leaves the bounds as they are.
void GroundMap::SetUnlocked(const GridRect& area, bool value, GroundLayer layer) {
    // The first area is taken as it is, because joining it to an empty rectangle would stretch it
    // to the origin: x=10, y=10, width=4, height=4 would become x=0, y=0, width=14, height=14.
    if (value && unlockedBounds.width == 0) {
        unlockedBounds = area;
    } else if (value) {
        unlockedBounds.Encapsulate(area);
    }
    for (const GridPosition cell : CellsWithin(area)) {
        if (Spot* spot = FindSpot(cell, layer)) {
            spot->unlocked = value;
        }
    }
}

void GroundMap::SetWalkable(GridPosition cell, bool value, GroundLayer layer) {
    if (Spot* spot = FindSpot(cell, layer)) {
        spot->walkable = value;
    }
}

// Changes the flag alone. The building reference stays, so IsValidForBuilding gives the same
// answer as before.
void GroundMap::SetOccupied(GridPosition cell, bool value, GroundLayer layer) {
    if (Spot* spot = FindSpot(cell, layer)) {
        spot->occupied = value;
    }
}

void GroundMap::SetOccupied(const GridRect& area, bool value, GroundLayer layer) {
    for (const GridPosition cell : CellsWithin(area)) {
        SetOccupied(cell, value, layer);
    }
}

IBuilding* GroundMap::GetBuildingAtGridPosition(GridPosition cell, GroundLayer layer) const {
    const Spot* spot = FindSpot(cell, layer);
    return spot ? spot->content.Get() : nullptr;
}

// Looks through the contents of all cells, so the cost grows with the map. Buildings in walls are
// not part of those contents and are not found.
IBuilding* GroundMap::GetBuilding(int id) const {
    for (const Cell& cell : cells) {
        for (const Spot& spot : cell.layers) {
            if (spot.content && spot.content->Id() == id) {
                return spot.content;
            }
        }
    }
    return nullptr;
}

// The unlock test leaves out the layer, so rugs and other buildings share the same land; only the
// standing building is looked up by layer.
bool GroundMap::IsValidForBuilding(GridPosition cell, const IBuilding* buildingToIgnore, GroundLayer layer) const {
    const IBuilding* standing = GetBuildingAtGridPosition(cell, layer);
    return IsGridPositionUnlocked(cell) && (!standing || standing == buildingToIgnore);
}

// Fails as soon as the area reaches beyond the map, since a cell there is never unlocked.
bool GroundMap::IsBoundsValidForBuilding(const GridRect& area, GroundLayer layer) const {
    return AllCells(area, [&](GridPosition cell) { return IsValidForBuilding(cell, nullptr, layer); });
}

// No building is ignored here, so one that still stands on the map is blocked by its own cells
// wherever the two footprints overlap.
bool GroundMap::IsBuildingPlacableAtGridPosition(const IBuilding& building, GridPosition position) const {
    return IsBoundsValidForBuilding(FootprintAt(building, position), LayerOf(building));
}

bool GroundMap::IsBuildingOutOfBoundsAtGridPosition(const IBuilding& building, GridPosition position) const {
    return !bounds.Contains(FootprintAt(building, position));
}

// Buildings on the ground go into their layer's cells, double-sided wall buildings into the wall
// table. A single-sided wall building is written nowhere, but the events still fire for it.
void GroundMap::AddBuilding(IBuilding& building) {
    if (!building.IsWallBuilding()) {
        for (const GridPosition cell : CellsWithin(building.BoundsOnGrid())) {
            if (Spot* spot = FindSpot(cell, LayerOf(building))) {
                spot->content = &building;
                spot->occupied = true;
                writtenCells[&building].push_back(cell);
            }
        }
    } else if (building.IsDoubleSidedWallBuilding()) {
        // A cell just outside the map can still have the far side of its wall inside.
        GridRect footprint = building.BoundsOnGrid();
        footprint.CropWithin(bounds.Grown(1));
        for (GridPosition cell : footprint.GetGridPositions()) {
            BuildingFacing facing = building.Facing();
            SetBuildingInWall(cell, facing, building);
            // Changes both arguments to the same wall seen from the neighbouring cell, so the
            // building is found from either side.
            BuildingFacingUtils::FlipGridPositionAndFacing(cell, facing);
            SetBuildingInWall(cell, facing, building);
        }
    }
    OnGridChanged.Fire();
    OnBuildingAdded.Fire(&building);
}

void GroundMap::SetBuildingInWall(GridPosition position, BuildingFacing facing, IBuilding& building) {
    // The side that lies outside the map is dropped, which keeps every noted cell within the
    // bounds.
    if (bounds.Contains(position) && IsSide(facing)) {
        wallBuildings[position][static_cast<std::size_t>(facing)] = &building;
        writtenCells[&building].push_back(position);
    }
}

// The building may have been moved since it was added, or be on its way out, so it is sought by its address in the
// cells that it was written into.
void GroundMap::RemoveBuilding(IBuilding& building) {
    const auto written = writtenCells.find(&building);
    if (written != writtenCells.end()) {
        for (const GridPosition position : written->second) {
            ClearBuilding(position, building);
        }
        // Erased only after the loop, which walks the list held in this entry.
        writtenCells.erase(written);
    }
    OnGridChanged.Fire();
    OnBuildingRemoved.Fire(&building);
}

// The position must come from writtenCells: those cells are all inside the map, so FindCell's
// result is used without a null test. Only references to this building are cleared, so another one
// that has since been written over it stays.
void GroundMap::ClearBuilding(GridPosition position, const IBuilding& building) {
    for (Spot& spot : FindCell(position)->layers) {
        if (spot.content.Identity() == &building) {
            spot.content = nullptr;
            spot.occupied = false;
        }
    }
    const auto walls = wallBuildings.find(position);
    if (walls == wallBuildings.end()) {
        return;
    }
    for (Ref<IBuilding>& side : walls->second) {
        if (side.Identity() == &building) {
            side = nullptr;
        }
    }
    // An entry goes once its last side is empty, so the table holds no cells without wall
    // buildings.
    if (std::ranges::all_of(walls->second, [](const Ref<IBuilding>& side) { return side.Identity() == nullptr; })) {
        wallBuildings.erase(walls);
    }
}

// A wall belongs to a room, so a cell without one asks the neighbour across that side, with the
// facing turned around. If both cells have rooms, the cell's own room answers.
bool GroundMap::HasWall(GridPosition cell, BuildingFacing facing) const {
    if (IsGridPositionOutOfBound(cell) || !IsSide(facing)) {
        return false;
    }
    if (!GetRoom(cell)) {
        BuildingFacingUtils::FlipGridPositionAndFacing(cell, facing);
    }
    const IRoom* room = GetRoom(cell);
    return room && IRoomExtension::HasWall(*room, cell, facing);
}

bool GroundMap::HasWall(GridPosition cell) const {
    return std::ranges::any_of(kSides, [&](BuildingFacing facing) { return HasWall(cell, facing); });
}

IBuilding* GroundMap::GetBuildingInWall(GridPosition position, BuildingFacing facing) const {
    const auto walls = wallBuildings.find(position);
    return walls != wallBuildings.end() && IsSide(facing) ? walls->second[static_cast<std::size_t>(facing)].Get()
                                                          : nullptr;
}

WallBuilding* GroundMap::GetDoubleSidedWallBuildingAtGridPosition(GridPosition cell, BuildingFacing facing) const {
    IBuilding* building = GetBuildingInWall(cell, facing);
    return building ? building->GetWallBuilding() : nullptr;
}

std::vector<WallBuilding*> GroundMap::GetDoubleSidedWallBuildingsAtGridPosition(GridPosition cell) const {
    std::vector<WallBuilding*> found;
    for (const BuildingFacing facing : kSides) {
        if (WallBuilding* wallBuilding = GetDoubleSidedWallBuildingAtGridPosition(cell, facing)) {
            found.push_back(wallBuilding);
        }
    }
    return found;
}

// A door is a second component on the wall building's object, so a wall building without one gives
// null.
DoorBuilding* GroundMap::GetDoorBuildingAtGridPosition(GridPosition cell, BuildingFacing facing) const {
    const WallBuilding* wallBuilding = GetDoubleSidedWallBuildingAtGridPosition(cell, facing);
    return wallBuilding ? wallBuilding->Object()->Get<DoorBuilding>() : nullptr;
}

bool GroundMap::HasDoorBuildingAtGridPosition(const DoorBuilding& door, GridPosition cell) const {
    return std::ranges::any_of(GetDoubleSidedWallBuildingsAtGridPosition(cell),
                               [&](WallBuilding* wallBuilding) { return wallBuilding->Object() == door.Object(); });
}

bool GroundMap::HasAnyDoorBuildingAtGridPosition(GridPosition cell) const {
    return std::ranges::any_of(
        kSides, [&](BuildingFacing facing) { return GetDoorBuildingAtGridPosition(cell, facing) != nullptr; });
}

// Only double-sided buildings compete for a place; a single-sided one needs nothing but the wall.
bool GroundMap::IsValidForWallBuilding(GridPosition cell, BuildingFacing facing, bool isDoubleSided,
                                       const IBuilding* buildingToIgnore) const {
    const IBuilding* standing = isDoubleSided ? GetBuildingInWall(cell, facing) : nullptr;
    return HasWall(cell, facing) && (!standing || standing == buildingToIgnore);
}

// Tests only whether the side is taken, not whether there is a wall. The building itself is not
// ignored, so its own present place counts as taken.
bool GroundMap::IsGridPositionValidForWallBuilding(const WallBuilding& wallBuilding, GridPosition cell,
                                                   BuildingFacing facing) const {
    const IBuilding* building = wallBuilding.Object()->Get<IBuilding>();
    return !building || !building->IsDoubleSidedWallBuilding() || !GetBuildingInWall(cell, facing);
}

IRoom* GroundMap::GetRoom(GridPosition position) const {
    const Cell* cell = FindCell(position);
    return cell ? cell->room.Get() : nullptr;
}

// Each room appears once, in the order in which its first cell is met.
std::vector<IRoom*> GroundMap::GetRooms() const {
    std::vector<IRoom*> rooms;
    for (const Cell& cell : cells) {
        if (cell.room && std::ranges::count(rooms, cell.room.Get()) == 0) {
            rooms.push_back(cell.room);
        }
    }
    return rooms;
}

// A cell of the ignored room passes whatever stands on it. A cell without a room must be unlocked
// and free of buildings on the default layer, so a rug does not block a room.
bool GroundMap::IsGridPositionValidForRoom(GridPosition cell, const IRoom* roomToIgnore) const {
    const IRoom* room = GetRoom(cell);
    return room ? room == roomToIgnore : IsValidForBuilding(cell, nullptr, GroundLayer::Default);
}

bool GroundMap::IsValidForRoom(const GridRect& area, const IRoom* roomToIgnore) const {
    return AllCells(area, [&](GridPosition cell) { return IsGridPositionValidForRoom(cell, roomToIgnore); });
}

void GroundMap::AddRoom(IRoom& room) {
    for (const GridPosition position : CellsWithin(room.LayoutBounds())) {
        // A cell keeps the room it already has, so where two rooms overlap the first one added
        // holds the shared cells.
        if (Cell* cell = FindCell(position); !cell->room) {
            cell->room = &room;
        }
    }
    OnRoomAdded.Fire(&room);
    OnGridChanged.Fire();
}

// Goes through all cells rather than the room's bounds, so it also clears a room whose bounds have
// changed since it was added.
void GroundMap::RemoveRoom(IRoom& room) {
    for (Cell& cell : cells) {
        if (cell.room.Identity() == &room) {
            cell.room = nullptr;
        }
    }
    OnRoomRemoved.Fire(&room);
    OnGridChanged.Fire();
}
