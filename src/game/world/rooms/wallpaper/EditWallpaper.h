#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/world/editing/EditBuilding.h"

class Renderer;
class WallpaperItemDescription;

/// The sheet of wallpaper that the player is holding up. The wall beside it shows that paper, but stores nothing.
class EditWallpaper : public Component {
public:
    static EditWallpaper* Create(WallpaperItemDescription& wallpaper, GridPosition gridPosition, BuildingFacing facing);

    WallpaperItemDescription& GetWallpaperItemDescription() const { return *wallpaperItemDescription; }
    GridPosition GetGridPosition() const;
    BuildingFacing Facing() const { return facing; }
    bool IsPlaceable() const;
    bool IsTouchOrMouseOver() const;

    /// In between, it follows the pointer and has no confirm button.
    void StartMoving();
    void StopMoving();
    void PlaceWallpaperAtPosition(Vec3 worldPosition);
    /// False when it is there already. It turns towards a wall of that cell.
    bool PlaceBuildingAtGridPosition(GridPosition cell);

    /// Lets its wall show what is stored again.
    void Cancel();
    void CreateRemovingEffect() const;
    void Remove();

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

private:
    void SetWallpaper(WallpaperItemDescription& wallpaper, GridPosition gridPosition, BuildingFacing side);
    void SetGridPosition(GridPosition cell);
    void SetFacing(BuildingFacing value);
    static BuildingFacing GetAdjustedFacing(GridPosition cell, BuildingFacing preferred);
    void ShowPreview();
    void CreateConfirmButton();
    void RemoveConfirmButton();

    Ref<SceneObject> validOutline;
    Ref<SceneObject> invalidOutline;
    Ref<Renderer> wallpaperRenderer;

    Ptr<WallpaperItemDescription> wallpaperItemDescription;
    BuildingFacing facing = BuildingFacing::LEFT;
    EditBuildingState state = EditBuildingState::Idle;
    Ref<SceneObject> editButtons;
};
