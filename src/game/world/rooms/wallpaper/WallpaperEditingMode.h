#pragma once

#include <string_view>

#include "game/world/buildings/BuildingFacing.h"
#include "game/world/editing/EditingFrame.h"
#include "game/world/ground/GameMode.h"

class EditWallpaper;
class WallpaperItemDescription;

/// The mode in which the player drags wallpapers onto the walls of his rooms, one at a time.
class WallpaperEditingMode : public GameMode, public IEditingMode {
public:
    static constexpr std::string_view HUD_GROUP = "EditMode";

    /// Null while none is being tried.
    EditWallpaper* GetEditWallpaper() const { return editWallpaper; }

    void StartEditWallpaper(WallpaperItemDescription& wallpaper, GridPosition gridPosition, BuildingFacing facing);
    void StartDraggingEditWallpaper();
    void StopDraggingEditWallpaper();
    void PlaceEditWallpaper();
    /// Drops it unplaced.
    void RemoveEditWallpaper();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnExitMode() override;

private:
    void OnPress(bool down);
    void FinishEditWallpaper();

    EditingFrame frame;
    Ref<EditWallpaper> editWallpaper;
};
