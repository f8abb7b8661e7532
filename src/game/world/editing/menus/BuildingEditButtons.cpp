/*
 * Drives the buttons shown while a building is being edited. The buttons pass their clicks to the
 * editing mode or the edited building, and do nothing or hide when there is none.
 * BuildingEditButtons watches the building every frame and, when its cell or facing changes, asks
 * the mode whether it can be placed and updates OK and cancel to match. The OK button builds on a
 * spending button, whose price steps it skips when the mode does not charge.
 */
#include "game/world/editing/menus/BuildingEditButtons.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/editing/EditBuilding.h"

namespace {

constexpr float CAMERA_FOCUS_SPEED = 15;
constexpr float CAMERA_FOCUS_MAX_TIME = 1;
constexpr float MINIMUM_ZOOM_DISTANCE = 25;

}  // namespace

void BuildingEditOKButton::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("buttonSprite", buttonSprite);
    fields.Add("buttonCollider", buttonCollider);
    fields.Add("buttonSpriteNormal", buttonSpriteNormal);
    fields.Add("buttonSpriteGrey", buttonSpriteGrey);
}

void BuildingEditOKButton::OnStarted() {
    gameMode = GameGround::Instance()->GetGameMode<EditingMode>();
    // Asked once, at the start; a later change in the mode's answer is not noticed.
    shouldPurchaseEditBuilding = gameMode && gameMode->ShouldPurchaseEditBuilding();
    if (!gameMode) {
        SetActive(false);
    }
}

bool BuildingEditOKButton::TakesTaps() const {
    // Both are needed: RefreshButton can block the button through its collider alone or hide it
    // altogether.
    return Object()->IsActiveSelf() && buttonCollider->IsEnabled();
}

void BuildingEditOKButton::SetTakesTaps(bool value) {
    buttonSprite->SetSpriteName(value ? buttonSpriteNormal : buttonSpriteGrey);
    buttonCollider->SetEnabled(value);
}

bool BuildingEditOKButton::ShouldDoubleConfirm() {
    // When nothing is to be paid, the base class is not asked at all, so there is neither a second
    // confirmation nor, below, a menu about missing funds.
    return shouldPurchaseEditBuilding && SpendDoubleConfirmButton::ShouldDoubleConfirm();
}

bool BuildingEditOKButton::TryShowNotEnoughMenu() {
    return shouldPurchaseEditBuilding && SpendDoubleConfirmButton::TryShowNotEnoughMenu();
}

void BuildingEditOKButton::OnSpendConfirm() {
    if (gameMode) {
        gameMode->TryPlaceEditBuilding();
    }
}

Ptr<CostGroupDescription> BuildingEditOKButton::GetCost() {
    const EditBuilding* edit = gameMode ? gameMode->GetEditBuilding() : nullptr;
    // Null when no building is being edited.
    return edit ? edit->GetBuildingItemDescription()->Cost() : nullptr;
}

void BuildingEditCancelButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &BuildingEditCancelButton::OnClick);
}

void BuildingEditCancelButton::OnClick() {
    if (EditingMode* mode = GetGameMode()) {
        mode->OnBuildingEditCancelButtonClick();
    }
}

void BuildingEditRotateButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &BuildingEditRotateButton::OnClick);
}

EditBuilding* BuildingEditRotateButton::GetEditBuilding() const {
    return GetGameMode() ? GetGameMode()->GetEditBuilding() : nullptr;
}

void BuildingEditRotateButton::OnEnabled() {
    // Checked each time the button is enabled, so one hidden for a building that cannot rotate has
    // to be activated again for the next building.
    if (!GetEditBuilding() || !GetEditBuilding()->GetBuildingItemDescription()->rotation) {
        SetActive(false);
    }
}

void BuildingEditRotateButton::OnClick() {
    // Looked up anew, since the building may have gone after the button was enabled.
    if (EditBuilding* edit = GetEditBuilding()) {
        edit->RotateBuilding();
    }
}

void BuildingEditSellButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &BuildingEditSellButton::OnClick);
}

void BuildingEditSellButton::OnEnabled() {
    if (!GetGameMode() || !GetGameMode()->CanSellOrStashEditBuilding()) {
        SetActive(false);
    }
}

void BuildingEditSellButton::OnClick() {
    if (EditingMode* mode = GetGameMode()) {
        mode->StartSellOrStashEditBuilding();
    }
}

void BuildingEditButtons::DeclareFields(Fields& fields) {
    fields.Add("confirmButton", confirmButton);
    fields.Add("cancelButton", cancelButton);
    fields.Add("confirmButtonAnimation", confirmButtonAnimation);
    fields.Add("cancelButtonAnimation", cancelButtonAnimation);
}

void BuildingEditButtons::InitSellOrStashButton() {
    // The row closes up round a hidden button, so OK and cancel need not be moved to share their place.
    sellOrStashButtonIsVisible = GetGameMode() && GetGameMode()->CanSellOrStashEditBuilding();
}

void BuildingEditButtons::OnFrame() {
    // The mode is asked about placement only after a move or a turn. Anything else that alters the
    // answer needs its own call to RefreshButton.
    const EditBuilding* edit = GetGameMode() ? GetGameMode()->GetEditBuilding() : nullptr;
    if (!edit) {
        SetActive(false);
    } else if (lastEditBuildingGridPosition != edit->EditingGridPosition() ||
               lastEditBuildingFacing != edit->EditingFacing()) {
        lastEditBuildingGridPosition = edit->EditingGridPosition();
        lastEditBuildingFacing = edit->EditingFacing();
        RefreshButton();
    }
}

void BuildingEditButtons::RefreshButton() {
    if (!GetGameMode()) {
        SetActive(false);
        return;
    }
    const bool isPlaceable = GetGameMode()->IsEditBuildingPlaceable();
    confirmButton->SetTakesTaps(isPlaceable);
    // With the sell or stash button in the row, OK and cancel take turns in one place, so exactly
    // one of them is active. Without it their active state is left alone, and OK is merely greyed
    // when the building does not fit.
    if (sellOrStashButtonIsVisible) {
        confirmButton->SetActive(isPlaceable);
        cancelButton->SetActive(!isPlaceable);
    }
}

void BuildingEditButtons::BounceConfirmOrCancelButton(Vec3 targetPosition) {
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    // The camera may be moved out but not closer: a distance of 18 becomes 25, while 40 stays 40.
    const float distance = std::max(MINIMUM_ZOOM_DISTANCE, camera->CurrentZoomDistance());
    const float seconds = camera->CenterAndZoomWithSpeed(targetPosition.x, targetPosition.z, distance,
                                                         CAMERA_FOCUS_SPEED, CAMERA_FOCUS_MAX_TIME);
    // The button is chosen now, before the camera arrives, so a change in placement during the
    // wait does not switch the bounce to the other one.
    StartTask(BounceAfter(seconds, confirmButton->TakesTaps() ? confirmButtonAnimation : cancelButtonAnimation));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references to the caller's locals would dangle.
Task BuildingEditButtons::BounceAfter(float seconds, Ref<ClipPlayer> animation) {
    co_await Seconds(seconds);
    animation->Play();
}
