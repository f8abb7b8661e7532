/*
 * Hands taps to the objects under the pointer and adjusts the HUD, walls and camera while a mode
 * lasts. In PlayingMode a press on an editable building starts a countdown task, which a further
 * press, a release, a drag, a click or leaving the mode stops. If it runs out, the task itself
 * starts EditingMode and hands it the building. The wall state is kept per run, outside the mode,
 * so the next PlayingMode can take it up again.
 */
#include "game/world/ground/PlayingModes.h"

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/market/shop/ShopMenu.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/buildings/Building.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGround.h"
#include "game/world/rooms/RoomWallState.h"

namespace {

constexpr std::string_view kArrowTemplate = "UI/Editing/EditBuildingArrow";
constexpr int kPhotoZoomSteps = 20;
constexpr const char* kPhotoModeMenu = "UI/Menu/PhotoModeMenu";

/// The player's choice, which outlasts whatever the editing modes show.
struct PlayingWalls {
    RoomWallState playingModeWallState = RoomWallState::Dynamic;
};

std::vector<SceneObject*> ObjectsUnderPointer() {
    return Utils::InputUtils::GetAllTouchOrMouseRaycastHitSceneObjects(Camera::Main());
}

// Climbs from each hit to the building that holds it. Hits without an editable building are passed
// over, so such a building can be found behind one that is not editable.
Building* EditableBuildingUnderPointer() {
    for (const SceneObject* hit : ObjectsUnderPointer()) {
        if (auto* building = hit->GetInParents<Building>(); building && building->IsEditable()) {
            return building;
        }
    }
    return nullptr;
}

void SetHudGroupActive(std::string_view group, bool active) {
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->SetGroupActive(group, active);
    }
}

void SetHudAndBadgesVisible(bool visible) {
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->SetVisible(visible);
    }
    if (IngameBadgeIconManager* badges = IngameBadgeIconManager::Instance()) {
        badges->SetVisible(visible);
    }
}

}  // namespace

void ClickThroughMode::DeclareFields(Fields& fields) {
    fields.Operation("OnPress", &ClickThroughMode::OnPress);
    fields.Operation("OnDrag", &ClickThroughMode::OnDrag);
    fields.Operation("OnClick", &ClickThroughMode::OnClick);
}

void ClickThroughMode::OnPress(bool down) {
    // Only the press down clears the mark. A release leaves it set, so that the click which ends a
    // drag is still ignored.
    if (down) {
        dragged = false;
    }
}

void ClickThroughMode::OnDrag() {
    dragged = true;
}

void ClickThroughMode::OnClick() {
    if (dragged) {
        return;
    }
    for (SceneObject* hit : ObjectsUnderPointer()) {
        // Made anew for each hit, so one object's answer is not carried over to the next.
        OnClickResult result;
        // The mode's own object, if it is among the hits, is not sent the message.
        if (hit != Object()) {
            hit->Send("OnClickThrough", &result);
        }
        if (result.processed) {
            return;
        }
    }
}

void PlayingMode::OnCreated() {
    SetHudGroupActive(MODE_NAME, false);
}

void PlayingMode::OnStarted() {
    isStarted = true;
    RoomWallStateManager::SetState(PerRun<PlayingWalls>().playingModeWallState);
}

void PlayingMode::OnExitMode() {
    // Before OnStarted the saved state has not been applied yet, so storing the current one would
    // overwrite the player's choice with whatever was showing.
    if (isStarted) {
        PerRun<PlayingWalls>().playingModeWallState = RoomWallStateManager::State();
    }
    // Without this a mode left in the middle of a press could still show its arrow or start
    // editing.
    StopCountdown();
    SetHudGroupActive(MODE_NAME, true);
}

void PlayingMode::OnPress(bool down) {
    StopCountdown();
    ClickThroughMode::OnPress(down);
    // A release looks up no building and so starts nothing. As the old countdown was stopped
    // above, at most one runs at a time.
    if (Building* building = down ? EditableBuildingUnderPointer() : nullptr) {
        countdown = StartTask(CountDownToEditing(building));
    }
}

void PlayingMode::OnDrag() {
    StopCountdown();
    ClickThroughMode::OnDrag();
}

void PlayingMode::OnClick() {
    StopCountdown();
    ClickThroughMode::OnClick();
}

// Holding a building for 0.4 seconds brings up the arrow, and 1.5 seconds more, 1.9 in all, starts
// editing. The building can disappear during either wait, so the reference is tested again after
// each.
Task PlayingMode::CountDownToEditing(Ref<Building> building) {
    co_await RealSeconds(EDIT_BUILDING_ARROW_PRESS_TIME);
    if (!building) {
        co_return;
    }
    editBuildingArrow = Menus::CreateIngameUI(kArrowTemplate, building->Object(), "NO_ANCHOR");
    if (auto* follow = editBuildingArrow ? editBuildingArrow->Get<UIFollow>() : nullptr) {
        follow->SetKeepsClear(false);
    }
    co_await RealSeconds(EDIT_BUILDING_START_PRESS_TIME);
    // Comes before the test of the building, so that the arrow goes even when the building is
    // gone.
    RemoveArrow();
    if (!building) {
        co_return;
    }
    auto* editing = GameGround::Instance()->StartGameMode<EditingMode>();
    editing->StartEditBuilding(building, false, false);
    // The pointer is still down here, since a release would have stopped this task, so the same
    // press carries on as a drag.
    editing->StartDraggingEditBuilding();
    Menus::shopMenu->ShowCollapsed();
}

void PlayingMode::StopCountdown() {
    countdown.Stop();
    RemoveArrow();
}

void PlayingMode::RemoveArrow() {
    Destroy(editBuildingArrow);
    editBuildingArrow = nullptr;
}

void VisitingMode::OnCreated() {
    SetHudGroupActive(MODE_NAME_HIDE_GROUP, false);
    SetHudGroupActive(MODE_NAME_SHOW_GROUP, true);
}

void VisitingMode::OnExitMode() {
    SetHudGroupActive(MODE_NAME_SHOW_GROUP, false);
}

void PhotoMode::OnCreated() {
    SetHudAndBadgesVisible(false);
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    // Must be read before the next line replaces it, as OnExitMode puts this value back.
    prevMaxCameraZoomSteps = camera->maxZoomSteps;
    camera->maxZoomSteps = kPhotoZoomSteps;
    if (UIController* controller = UIController::Instance()) {
        controller->CreateMenu(kPhotoModeMenu);
    }
}

void PhotoMode::OnExitMode() {
    SetHudAndBadgesVisible(true);
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    camera->maxZoomSteps = prevMaxCameraZoomSteps;
    // The camera may stand further out than the restored limit allows, so it is clamped only after
    // the limit is back.
    camera->ClampZoomDistance();
}
