#pragma once

#include "game/world/buildings/BuildingFacing.h"
#include "game/world/ground/GridPosition.h"
#include "game/world/ground/GridRect.h"

class BuildingItemDescription;
class SceneObject;
class WallBuilding;

/// Decides which steps a walker may take across a building's cells.
class IPathingModifier {
public:
    virtual ~IPathingModifier() = default;

    virtual bool IsPassableFromSelf(int fromSelfGridX, int fromSelfGridY, int toGridX, int toGridY) const = 0;
    virtual bool IsPassableToSelf(int fromGridX, int fromGridY, int toSelfGridX, int toSelfGridY) const = 0;
};

/// What the grid and the rooms need of a building. Every implementation is a component, so a Ref can watch one.
class IBuilding {
public:
    virtual ~IBuilding() = default;

    /// The id of the building's kind, or -1.
    virtual int Id() const = 0;
    virtual SceneObject* GetSceneObject() const = 0;
    virtual BuildingFacing Facing() const = 0;
    virtual void SetFacing(BuildingFacing facing) = 0;
    /// The footprint's lowest corner.
    virtual GridPosition Position() const = 0;
    virtual void SetPosition(GridPosition position) = 0;
    virtual BuildingItemDescription* GetBuildingItemDescription() const = 0;
    virtual WallBuilding* GetWallBuilding() const = 0;
    virtual bool IsWallBuilding() const = 0;
    virtual bool IsDoubleSidedWallBuilding() const = 0;
    virtual GridRect BoundsOnGrid() const = 0;
    virtual IPathingModifier* PathingModifier() const = 0;
    virtual bool IsBuildable() const = 0;
    /// Moves and turns the object to where the position and the facing say.
    virtual void UpdateTransform() = 0;
};

/// A building without a pathing modifier can be left, but not entered.
namespace IBuildingExtension {

bool IsPassableFromSelf(const IBuilding& building, int fromSelfGridX, int fromSelfGridY, int toGridX, int toGridY);
bool IsPassableToSelf(const IBuilding& building, int fromGridX, int fromGridY, int toSelfGridX, int toSelfGridY);

}  // namespace IBuildingExtension
