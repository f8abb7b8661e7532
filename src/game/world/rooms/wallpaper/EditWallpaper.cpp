/*
 * Previews a wallpaper on one wall by setting it there through RoomManager, and undoes that with
 * Cancel. The cell is read from the object's position and the side from facing, so both must be
 * right before ShowPreview or Cancel runs. While the state is Moving, each frame takes the preview
 * to the pointer's cell; StopMoving then offers the confirm button if the wall can be papered.
 */
#include "game/world/rooms/wallpaper/EditWallpaper.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Fields.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/rooms/RoomManager.h"
#include "game/world/rooms/wallpaper/WallpaperItemDescription.h"

namespace {

constexpr std::string_view REMOVE_EFFECT = "Effects/RemoveBuildingEffect";
constexpr std::string_view kContainer = "Wallpapers/EditWallpaperContainer";
constexpr std::string_view kConfirmButton = "UI/Editing/WallpaperConfirmButton";

}  // namespace

void EditWallpaper::DeclareFields(Fields& fields) {
    fields.Add("validOutline", validOutline);
    fields.Add("invalidOutline", invalidOutline);
    fields.Add("wallpaperRenderer", wallpaperRenderer);
}

EditWallpaper* EditWallpaper::Create(WallpaperItemDescription& wallpaper, GridPosition gridPosition,
                                     BuildingFacing facing) {
    auto* preview = Instantiate<EditWallpaper>(kContainer);
    preview->SetWallpaper(wallpaper, gridPosition, facing);
    return preview;
}

void EditWallpaper::SetWallpaper(WallpaperItemDescription& wallpaper, GridPosition gridPosition, BuildingFacing side) {
    wallpaperItemDescription = &wallpaper;
    // If no material loads, the renderer keeps the one it has.
    if (const Ptr<Material> material = wallpaper.LoadWallpaperMaterial()) {
        wallpaperRenderer->SetSharedMaterial(material);
    }
    SetGridPosition(gridPosition);
    SetFacing(side);
    ShowPreview();
}

GridPosition EditWallpaper::GetGridPosition() const {
    return GridPosition::Nearest(Object()->Position());
}

void EditWallpaper::SetGridPosition(GridPosition cell) {
    Object()->SetPosition(GameGrid::ToWorldPosition(cell, 0.0f));
}

void EditWallpaper::SetFacing(BuildingFacing value) {
    facing = value;
    // Only the first child turns, and only about the y axis, so the container keeps its own
    // rotation. The child order in the container matters here and in CreateRemovingEffect.
    SceneObject* sheet = Object()->Child(0);
    Vec3 angles = sheet->LocalEuler();
    angles.y = BuildingFacingUtils::GetAngle(facing);
    sheet->SetLocalEuler(angles);
}

void EditWallpaper::OnFrame() {
    if (state != EditBuildingState::Moving) {
        return;
    }
    // With no point on the ground, the preview stays at its last cell.
    if (const std::optional<Vec3> point = GameCamera::GetEditingPointerOnGround()) {
        PlaceWallpaperAtPosition(*point);
    }
}

void EditWallpaper::PlaceWallpaperAtPosition(Vec3 worldPosition) {
    PlaceBuildingAtGridPosition(GameGrid::FromWorldPosition(worldPosition));
}

bool EditWallpaper::PlaceBuildingAtGridPosition(GridPosition cell) {
    // While the pointer stays within one cell, the walls are not papered again and the facing is
    // not chosen anew.
    if (cell == GetGridPosition()) {
        return false;
    }
    // Has to come first, because it restores the wall by the old cell and facing, which the next
    // lines overwrite.
    Cancel();
    SetGridPosition(cell);
    SetFacing(GetAdjustedFacing(cell, facing));
    ShowPreview();
    return true;
}

void EditWallpaper::ShowPreview() {
    RoomManager::Instance()->SetWallpaper(*wallpaperItemDescription, GetGridPosition(), facing);
    validOutline->SetActive(IsPlaceable());
    invalidOutline->SetActive(!IsPlaceable());
}

// Keeps the preferred side if the cell has a wall there, and else takes the first walled side in
// the order of kRoomFacings. With LEFT preferred and a wall only on UP, the result is UP. Without
// any wall the preferred side stays, and IsPlaceable decides which outline shows.
BuildingFacing EditWallpaper::GetAdjustedFacing(GridPosition cell, BuildingFacing preferred) {
    const auto hasWall = [cell](BuildingFacing side) { return RoomManager::Instance()->IsOnWall(cell, side); };
    const auto other = std::ranges::find_if(kRoomFacings, hasWall);
    return hasWall(preferred) || other == kRoomFacings.end() ? preferred : *other;
}

bool EditWallpaper::IsPlaceable() const {
    return RoomManager::Instance()->TryGetValidWallpaperRoomSideFacing(GetGridPosition(), facing).has_value();
}

// A hit on any box collider below the object counts, as far as the camera's far clip distance.
bool EditWallpaper::IsTouchOrMouseOver() const {
    const Ray ray = Utils::InputUtils::MainCameraInputRay();
    return std::ranges::any_of(Object()->GetAllInChildren<BoxCollider>(),
                               [&](BoxCollider* box) { return box->Cast(ray, Camera::Main()->FarClip()).has_value(); });
}

void EditWallpaper::StartMoving() {
    state = EditBuildingState::Moving;
    RemoveConfirmButton();
}

void EditWallpaper::StopMoving() {
    state = EditBuildingState::Idle;
    // Over an unsuitable wall the preview stays without a button, until it is moved again.
    if (IsPlaceable()) {
        CreateConfirmButton();
    }
}

void EditWallpaper::CreateConfirmButton() {
    // Stopping twice must not leave two buttons.
    if (!editButtons) {
        editButtons = Menus::CreateIngameUI(kConfirmButton, Object(), "EditAnchor");
    }
}

void EditWallpaper::RemoveConfirmButton() {
    Destroy(editButtons);
    // Cleared so that CreateConfirmButton can make a new one.
    editButtons = nullptr;
}

// Restores the wall alone. The preview object stays until Remove, which in turn does not restore
// the wall.
void EditWallpaper::Cancel() {
    RoomManager::Instance()->RefreshWallpaper(GetGridPosition(), facing);
}

void EditWallpaper::CreateRemovingEffect() const {
    if (SceneObject* effect = Instantiate(REMOVE_EFFECT)) {
        // Placed at the turned sheet, not at the origin of the container.
        effect->SetPosition(Object()->Child(0)->Position());
    }
}

void EditWallpaper::Remove() {
    // It lasts until the frame ends, and must not paper another wall meanwhile.
    state = EditBuildingState::Idle;
    RemoveConfirmButton();
    Destroy(Object());
}
