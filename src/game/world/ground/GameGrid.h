#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/world/ground/GroundMap.h"

/// Owns the ground map of the scene, and converts between cells and the world. Its static functions throw while there
/// is no grid. See GroundMap for what the map's own operations mean.
class GameGrid : public Component {
public:
    /// Null outside the scene "main".
    static GameGrid* Instance();

    /// Around all the areas of the game data. Both are made on first use and never change.
    static const GridRect& GetBounds();
    static GroundMap& Map();
    static const GridRect& UnlockedBounds() { return Map().UnlockedBounds(); }

    // Between cells and the world.

    /// The cell's lowest corner, on the ground unless a height is given.
    static Vec3 ToWorldPosition(GridPosition cell, std::optional<float> height = {});
    static Vec2 ToWorldPosition2D(GridPosition cell) { return {cell.x, cell.y}; }
    /// The cell under the point, held within the bounds.
    static GridPosition FromWorldPosition(Vec3 worldPosition);
    /// The height of the layer "Ground" there, or else the grid's own.
    static float GetWorldYAtPosition(float x, float z);
    float GetYAtPosition(float x, float z) const;
    static Vec3 GetUnlockedCenter(float elevation = 0);
    static std::optional<GridPosition> GetMouseGridPosition();
    static GridPosition GetMouseGridPositionOrDefault();

    // Whole footprints. One is valid when all its cells are, and lie in one room or in none.

    /// `size` is the description's, before it is turned to `facing`.
    static bool IsGridPositionValidForBuilding(GridPosition position, Vec2Int size, BuildingFacing facing,
                                               const IBuilding* buildingToIgnore, GroundLayer layer);
    static bool IsGridPositionValidForWallBuilding(GridPosition position, Vec2Int size, BuildingFacing facing,
                                                   bool isDoubleSided, const IBuilding* buildingToIgnore);
    /// Whichever of the two suits the building, as it faces now.
    static bool IsGridPositionValidBuilding(const IBuilding& building, GridPosition position, GroundLayer layer);

    // The map.

    static bool IsGridPositionOutOfBound(GridPosition cell);
    /// Land is unlocked for all layers at once.
    static bool IsGridPositionUnlocked(GridPosition cell);
    static bool IsWorldPositionUnlocked(Vec3 worldPosition);
    static bool IsGridPositionOccupied(GridPosition cell, GroundLayer layer = GroundLayer::Default);
    static bool IsGridPositionWalkable(GridPosition cell, GroundLayer layer = GroundLayer::Default);
    static bool IsGridPositionWalkableAndUnoccupied(GridPosition cell, GroundLayer layer = GroundLayer::Default);
    static std::vector<GridPosition> GetReachableGridPositions(GridPosition start, int maxDistance);
    static void SetUnlocked(const GridRect& area, bool value, GroundLayer layer = GroundLayer::Default);
    static void SetWalkable(GridPosition cell, bool value, GroundLayer layer = GroundLayer::Default);
    static void SetOccupied(GridPosition cell, bool value, GroundLayer layer = GroundLayer::Default);
    static void SetOccupied(const GridRect& area, bool value, GroundLayer layer = GroundLayer::Default);

    static IBuilding* GetBuilding(int id);
    static IBuilding* GetBuildingAtGridPosition(GridPosition cell, GroundLayer layer = GroundLayer::Default);
    static bool IsGridPositionValidForBuilding(GridPosition cell, const IBuilding* buildingToIgnore = nullptr,
                                               GroundLayer layer = GroundLayer::Default);
    static bool IsBoundsValidForBuilding(const GridRect& area, GroundLayer layer = GroundLayer::Default);
    static bool IsBuildingPlacableAtGridPosition(const IBuilding& building, GridPosition position);
    static bool IsBuildingOutOfBoundsAtGridPosition(const IBuilding& building, GridPosition position);
    static void AddBuilding(IBuilding& building);
    static void RemoveBuilding(IBuilding& building);

    static bool HasWall(GridPosition cell, BuildingFacing facing);
    static bool HasWall(GridPosition cell);
    static bool IsValidForWallpaper(GridPosition cell) { return HasWall(cell); }
    static bool IsGridPositionValidForWallBuilding(GridPosition cell, BuildingFacing facing, bool isDoubleSided,
                                                   const IBuilding* buildingToIgnore);
    static bool IsGridPositionValidForWallBuilding(const WallBuilding& wallBuilding, GridPosition cell,
                                                   BuildingFacing facing);
    static WallBuilding* GetDoubleSidedWallBuildingAtGridPosition(GridPosition cell, BuildingFacing facing);
    static std::vector<WallBuilding*> GetDoubleSidedWallBuildingsAtGridPosition(GridPosition cell);
    static bool HasAnyDoorBuildingAtGridPosition(GridPosition cell);
    static bool HasDoorBuildingAtGridPosition(const DoorBuilding& door, GridPosition cell);

    static IRoom* GetRoom(GridPosition cell);
    static std::vector<IRoom*> GetRooms();
    static bool IsGridPositionValidForRoom(GridPosition cell, const IRoom* roomToIgnore);
    static bool IsBoundsValidForRoom(const GridRect& area, const IRoom* roomToIgnore);
    static void AddRoom(IRoom& room);
    static void RemoveRoom(IRoom& room);

    static Event<>& OnGridChanged() { return Map().OnGridChanged; }
    static Event<IBuilding*>& OnBuildingAdded() { return Map().OnBuildingAdded; }
    static Event<IBuilding*>& OnBuildingRemoved() { return Map().OnBuildingRemoved; }
    static Event<IRoom*>& OnRoomAdded() { return Map().OnRoomAdded; }
    static Event<IRoom*>& OnRoomRemoved() { return Map().OnRoomRemoved; }

    void OnCreated() override;

private:
    LayerMask groundLayerMask = 0;
    GridRect bounds;
    Ptr<GroundMap> map;
};

namespace Utils::GridUtils {

/// The cell under the point, held within the bounds.
GridPosition GetGridPosition(Vec3 worldPosition, const GridRect& bounds);

}  // namespace Utils::GridUtils
