#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "game/world/buildings/BuildingFacing.h"
#include "game/world/ground/GridRect.h"
#include "game/world/ground/GroundLayer.h"

class DoorBuilding;
class IBuilding;
class IRoom;
class WallBuilding;

/// What stands on each cell of the world. Any cell, layer or facing may be passed: what lies outside the map reads as
/// locked and empty, and writes to it are ignored.
///  - Unlocked land is bought land.
///  - Actors walk on unlocked cells and on those marked walkable, but do not stand on occupied ones.
///  - Occupation never keeps a building from being placed.
class GroundMap : public Managed {
public:
    explicit GroundMap(const GridRect& bounds);

    const GridRect& GetBounds() const { return bounds; }
    /// Around all that was ever unlocked; NOT_DEFINED before that.
    const GridRect& UnlockedBounds() const { return unlockedBounds; }
    GridPosition GetUnlockedCenter() const { return unlockedBounds.GetPositionInCentre(); }

    // Cells.

    bool IsGridPositionOutOfBound(GridPosition cell) const { return !bounds.Contains(cell); }
    bool IsGridPositionUnlocked(GridPosition cell, GroundLayer layer = GroundLayer::Default) const;
    bool IsGridPositionOccupied(GridPosition cell, GroundLayer layer = GroundLayer::Default) const;
    bool IsGridPositionWalkable(GridPosition cell, GroundLayer layer = GroundLayer::Default) const;
    bool IsGridPositionWalkableAndUnoccupied(GridPosition cell, GroundLayer layer = GroundLayer::Default) const;
    /// The free cells of a square of that side around `start`. No path to them is searched.
    std::vector<GridPosition> GetReachableGridPositions(GridPosition start, int maxDistance) const;

    /// None of these raises an event.
    void SetUnlocked(const GridRect& area, bool value, GroundLayer layer = GroundLayer::Default);
    void SetWalkable(GridPosition cell, bool value, GroundLayer layer = GroundLayer::Default);
    void SetOccupied(GridPosition cell, bool value, GroundLayer layer = GroundLayer::Default);
    void SetOccupied(const GridRect& area, bool value, GroundLayer layer = GroundLayer::Default);

    // Buildings.

    IBuilding* GetBuildingAtGridPosition(GridPosition cell, GroundLayer layer = GroundLayer::Default) const;
    /// The first one with this description id.
    IBuilding* GetBuilding(int id) const;
    bool IsValidForBuilding(GridPosition cell, const IBuilding* buildingToIgnore, GroundLayer layer) const;
    bool IsBoundsValidForBuilding(const GridRect& area, GroundLayer layer) const;
    /// The building's own cells count as taken.
    bool IsBuildingPlacableAtGridPosition(const IBuilding& building, GridPosition position) const;
    bool IsBuildingOutOfBoundsAtGridPosition(const IBuilding& building, GridPosition position) const;

    /// A wall building takes no cell; a double-sided one is entered on both sides of its wall.
    void AddBuilding(IBuilding& building);
    void RemoveBuilding(IBuilding& building);

    // Walls, and what is set into them.

    bool HasWall(GridPosition cell, BuildingFacing facing) const;
    bool HasWall(GridPosition cell) const;
    /// The building that goes through the wall on that side of the cell.
    IBuilding* GetBuildingInWall(GridPosition cell, BuildingFacing facing) const;
    WallBuilding* GetDoubleSidedWallBuildingAtGridPosition(GridPosition cell, BuildingFacing facing) const;
    std::vector<WallBuilding*> GetDoubleSidedWallBuildingsAtGridPosition(GridPosition cell) const;
    DoorBuilding* GetDoorBuildingAtGridPosition(GridPosition cell, BuildingFacing facing) const;
    bool HasDoorBuildingAtGridPosition(const DoorBuilding& door, GridPosition cell) const;
    bool HasAnyDoorBuildingAtGridPosition(GridPosition cell) const;
    bool IsValidForWallBuilding(GridPosition cell, BuildingFacing facing, bool isDoubleSided,
                                const IBuilding* buildingToIgnore) const;
    /// Asks only whether the side is taken, not whether it has a wall.
    bool IsGridPositionValidForWallBuilding(const WallBuilding& wallBuilding, GridPosition cell,
                                            BuildingFacing facing) const;

    // Rooms.

    IRoom* GetRoom(GridPosition cell) const;
    std::vector<IRoom*> GetRooms() const;
    bool IsGridPositionValidForRoom(GridPosition cell, const IRoom* roomToIgnore) const;
    bool IsValidForRoom(const GridRect& area, const IRoom* roomToIgnore) const;

    /// Cells that belong to another room stay with it.
    void AddRoom(IRoom& room);
    void RemoveRoom(IRoom& room);

    /// Raised before the event of a building, and after that of a room.
    Event<> OnGridChanged;
    Event<IBuilding*> OnBuildingAdded;
    Event<IBuilding*> OnBuildingRemoved;
    Event<IRoom*> OnRoomAdded;
    Event<IRoom*> OnRoomRemoved;

private:
    static constexpr std::size_t kLayerCount = 2;
    static constexpr std::size_t kSideCount = 4;

    /// One layer of one cell.
    struct Spot {
        Ref<IBuilding> content;
        bool occupied = false;
        bool unlocked = false;
        bool walkable = false;
    };

    struct Cell {
        std::array<Spot, kLayerCount> layers;
        Ref<IRoom> room;
    };

    /// The double-sided wall buildings on each side of a cell.
    using WallSides = std::array<Ref<IBuilding>, kSideCount>;

    /// Null outside the map.
    const Cell* FindCell(GridPosition position) const;
    Cell* FindCell(GridPosition position);
    const Spot* FindSpot(GridPosition position, GroundLayer layer) const;
    Spot* FindSpot(GridPosition position, GroundLayer layer);
    std::vector<GridPosition> CellsWithin(GridRect area) const;
    void SetBuildingInWall(GridPosition position, BuildingFacing facing, IBuilding& building);
    void ClearBuilding(GridPosition position, const IBuilding& building);

    GridRect bounds;
    GridRect unlockedBounds;
    /// Row by row.
    std::vector<Cell> cells;
    /// Only for the cells that have one, which are few.
    std::unordered_map<GridPosition, WallSides> wallBuildings;
    /// The cells that each building was written into, so that taking it off looks only there. A building is known by
    /// its address, as in the cells themselves.
    std::unordered_map<const IBuilding*, std::vector<GridPosition>> writtenCells;
};
