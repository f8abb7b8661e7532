#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Geometry.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingFacing.h"
#include "game/world/ground/GridRect.h"

class BuildingEditButtons;
class BuildingItemDescription;
class IRoom;
class WallBuilding;

enum class EditBuildingState { Idle, Moving };

/// Sits on a building while it floats, and holds the cell and the facing that the player is trying out. The building's
/// placement changes only in CommitChanges.
class EditBuilding : public BuildingComponentBehaviour {
public:
    BuildingItemDescription* GetBuildingItemDescription() const;
    EditBuildingState State() const { return state; }
    GridPosition EditingGridPosition() const { return editingGridPosition; }
    BuildingFacing EditingFacing() const { return editingFacing; }
    GridRect GetEditingBoundsOnGrid() const;
    bool IsPlaceable() const;

    /// In between, it follows the pointer and its buttons are hidden.
    void StartMoving();
    void StopMoving();
    /// False when it is there already. A wall building turns towards a wall of that cell.
    bool PlaceBuildingAtGridPosition(GridPosition cell);
    bool PlaceBuildingAtPosition(Vec3 worldPosition);
    /// To the next facing, unless one is given.
    void RotateBuilding(std::optional<BuildingFacing> facing = {});

    void CommitChanges();
    void RevertChanges();
    void ShowPlacingEffects();
    void ShowRemovingEffects();
    /// Ends the edit. The building stays.
    void Remove();

    bool IsRayOverOutlines(const Ray& ray) const;
    void RefreshPlaceBuildingButton();
    /// Null until the buttons have been shown.
    SceneObject* FindBuildingEditOKButton() const;
    void BounceConfirmOrCancelButton();

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    /// The only cell on which it may be put down.
    std::optional<GridPosition> targetPlacementGridPosition;
    /// It is being added to the displayed layout, not moved in it.
    bool isNewBuilding = false;

private:
    /// One cell of the footprint, or of its image on the far side of a wall.
    struct OutlineCell {
        GridPosition position;
        BuildingFacing facing;
        bool isValid;
    };

    void SetEditButtonsActive(bool active);
    void TryPlaceBuildingAtMousePosition();
    BuildingFacing GetAdjustedFacing(GridPosition cell, BuildingFacing facing) const;

    bool IsValidNearSide(GridPosition cell, const IRoom* room) const;
    bool IsValidWallBuildingPosition(GridPosition cell, BuildingFacing facing, const IRoom* room) const;
    bool IsFarSideFree() const;
    std::vector<OutlineCell> GetOutlineCells() const;
    void RefreshBaseOutline();
    void HideBaseOutline();
    void UpdateGhostManager();

    EditBuildingState state = EditBuildingState::Idle;
    GridPosition editingGridPosition;
    BuildingFacing editingFacing = BuildingFacing::LEFT;
    bool isRotateKeyDown = false;
    Ref<WallBuilding> wallBuilding;
    Ref<BuildingEditButtons> editButtons;
    Ref<Component> shadowFollowRotation;
    Ref<SceneObject> outlineParent;
};
