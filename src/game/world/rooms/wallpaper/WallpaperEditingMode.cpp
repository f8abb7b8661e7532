/*
 * Lets the player try one sheet of wallpaper at a time: a press on the sheet starts a drag and the
 * release ends it. The trial ends either by saving the paper through RoomManager or by cancelling
 * its preview. Both endings meet in FinishEditWallpaper, which clears the reference that the other
 * methods test before they act.
 */
#include "game/world/rooms/wallpaper/WallpaperEditingMode.h"

#include "engine/templates/Fields.h"
#include "game/world/ground/GameGround.h"
#include "game/world/rooms/RoomManager.h"
#include "game/world/rooms/wallpaper/EditWallpaper.h"

void WallpaperEditingMode::DeclareFields(Fields& fields) {
    fields.Operation("OnPress", &WallpaperEditingMode::OnPress);
}

void WallpaperEditingMode::OnCreated() {
    frame.HideHud(HUD_GROUP);
}

void WallpaperEditingMode::OnStarted() {
    EditingFrame::PauseGameActions();
    frame.Show(EditingFrame::kRedBorder);
}

void WallpaperEditingMode::OnExitMode() {
    // A sheet that is still unplaced is cancelled, so leaving the mode stores nothing.
    RemoveEditWallpaper();
    frame.Remove();
}

void WallpaperEditingMode::OnPress(bool down) {
    if (!down) {
        StopDraggingEditWallpaper();
    } else if (editWallpaper && editWallpaper->IsTouchOrMouseOver()) {
        StartDraggingEditWallpaper();
    }
}

void WallpaperEditingMode::StartEditWallpaper(WallpaperItemDescription& wallpaper, GridPosition gridPosition,
                                              BuildingFacing facing) {
    RemoveEditWallpaper();
    editWallpaper = EditWallpaper::Create(wallpaper, gridPosition, facing);
}

void WallpaperEditingMode::StartDraggingEditWallpaper() {
    if (editWallpaper) {
        editWallpaper->StartMoving();
        // The ground must not answer the same pointer that now moves the sheet; the release gives
        // its dragging back.
        GameGround::Instance()->SetDragDisabled(true);
    }
}

void WallpaperEditingMode::StopDraggingEditWallpaper() {
    if (editWallpaper) {
        editWallpaper->StopMoving();
        GameGround::Instance()->SetDragDisabled(false);
    }
}

void WallpaperEditingMode::PlaceEditWallpaper() {
    if (editWallpaper) {
        RoomManager::Instance()->SaveWallpaper(editWallpaper->GetWallpaperItemDescription(),
                                               editWallpaper->GetGridPosition(), editWallpaper->Facing());
        FinishEditWallpaper();
    }
}

void WallpaperEditingMode::RemoveEditWallpaper() {
    if (editWallpaper) {
        // The wall goes back to its stored paper while the sheet still exists, so this comes
        // before FinishEditWallpaper.
        editWallpaper->Cancel();
        editWallpaper->CreateRemovingEffect();
        FinishEditWallpaper();
    }
}

// Callers check first that there is a sheet, since it is used here untested.
void WallpaperEditingMode::FinishEditWallpaper() {
    editWallpaper->Remove();
    editWallpaper = nullptr;
}
