/*
 * Runs the room editing mode, from hiding the HUD to putting the view back. Creation makes the
 * edit panel, and starting swaps in the mode's own camera area and lowers the walls after noting
 * the previous values. A click without a drag finds the room under the pointer and hands it to the
 * panel. Leaving removes the panel first and then restores what starting changed.
 */
#include "game/world/rooms/construction/ConstructionMode.h"

#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "game/world/rooms/RoomManager.h"
#include "game/world/rooms/construction/RoomEditPanel.h"

void ConstructionMode::DeclareFields(Fields& fields) {
    fields.Operation("OnPress", &ConstructionMode::OnPress);
    fields.Operation("OnDrag", &ConstructionMode::OnDrag);
    fields.Operation("OnClick", &ConstructionMode::OnClick);
}

void ConstructionMode::OnCreated() {
    frame.HideHud(HUD_GROUP);
    const SceneObject* panel = Menus::CreateIngameUI("UI/Editing/RoomEditPanel");
    roomEditPanel = panel ? panel->Get<RoomEditPanel>() : nullptr;
}

void ConstructionMode::OnStarted() {
    frame.LookStraightDown();
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    // Has to be read before worldArea is replaced, since OnExitMode puts it back.
    prevCameraBoundary = camera->worldArea;
    cameraBoundary = Instantiate<BoxCollider>("UI/Editing/CameraBoundary");
    camera->worldArea = cameraBoundary;

    EditingFrame::PauseGameActions();
    frame.Show(EditingFrame::kRedBorder);
    prevWallState = RoomWallStateManager::State();
    RoomWallStateManager::SetState(RoomWallState::Down);
}

void ConstructionMode::OnExitMode() {
    RemoveEditPanel();
    frame.Remove();
    // Set only by OnStarted, so it also tells whether there is a camera area and wall state to
    // restore. A mode left before it started skips this.
    if (prevWallState) {
        GameGround::Instance()->GetMoveCamera()->worldArea = prevCameraBoundary;
        Destroy(cameraBoundary->Object());
        // Comes after the panel is gone, because cancelling its edit lowers the walls and would
        // override the restored state.
        RoomWallStateManager::SetState(*prevWallState);
    }
}

void ConstructionMode::RemoveEditPanel() {
    if (roomEditPanel) {
        // At once, since cancelling cuts the walls down, which must not undo what the next mode shows.
        DestroyNow(roomEditPanel->Object());
    }
    roomEditPanel = nullptr;
}

void ConstructionMode::StartEditRoom(Room& room) {
    if (!roomEditPanel) {
        MainController::LogAction("ConstructionMode.StartEditRoom() called while roomEditPanel is null.");
    } else if (room.IsEditable()) {
        roomEditPanel->StartEdit(room, false);
    }
}

void ConstructionMode::OnPress(bool down) {
    if (down) {
        // Cleared on press rather than on release, so the flag still holds when the click that
        // ends a drag arrives.
        dragged = false;
    }
}

void ConstructionMode::OnClick() {
    const Ray ray = Utils::InputUtils::MainCameraInputRay();
    const std::optional<float> distance = Plane().Cast(ray);
    // The distance is empty when the ray misses the plane, and is only read once it is known to
    // exist. A drag or an empty spot gives null, and nothing is edited.
    if (Room* room = distance && !dragged ? RoomManager::Instance()->FindRoom(ray.PointAt(*distance)) : nullptr) {
        StartEditRoom(*room);
    }
}
