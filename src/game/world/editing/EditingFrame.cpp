/*
 * Gives the world its look for an editing mode and restores it afterwards. HideHud, Show and
 * LookStraightDown each keep in fields what Remove needs to undo them: the HUD group, the added
 * component, the border, the earlier camera angles. Pausing the game actions leaves no trace in a
 * field, so Remove resumes them whether or not they were paused.
 */
#include "game/world/editing/EditingFrame.h"

#include <utility>

#include "engine/widgets/Widget.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/editing/EditingBoundaryLines.h"
#include "game/world/ground/GameGround.h"

namespace {

void SetBadgesVisible(bool visible) {
    if (IngameBadgeIconManager* badges = IngameBadgeIconManager::Instance()) {
        badges->SetVisible(visible);
    }
}

void SetGameActionsPaused(bool paused) {
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->SetPaused(paused);
    }
}

}  // namespace

void EditingFrame::HideHud(std::string_view group) {
    hudGroup = group;
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->SetGroupActive(group, false);
    }
}

void EditingFrame::Show(std::string_view borderTemplate) {
    const GameGround* ground = GameGround::Instance();
    MenuUtils::SetActive(ground->Grid(), true);
    editingBoundaryLines = ground->Object()->Add<EditingBoundaryLines>();
    SetBadgesVisible(false);
    screenBorder = MenuUtils::CreateFromTemplate(borderTemplate, Menus::IngameUIPanelForeground());
    if (screenBorder) {
        Utils::WidgetUtils::StretchWidgetToScreen(screenBorder->Get<Widget>());
    }
}

void EditingFrame::LookStraightDown() {
    const Vec3 CAMERA_ANGLES(90, 0, 0);
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    // Read before the camera is turned, because these are the angles that Remove brings back.
    prevCameraAngles = camera->Object()->Euler();
    camera->SetCameraAngles(CAMERA_ANGLES);
    camera->rotateDisabled = true;
    GameCamera::NotifyRotation();
}

void EditingFrame::Remove() {
    GameGround* ground = GameGround::Instance();
    // A mode that never looked straight down has no angles here, so its camera is left as the
    // player turned it. The exchange also empties the field, so a second Remove does not turn the
    // camera again.
    if (const std::optional<Vec3> angles = std::exchange(prevCameraAngles, std::nullopt)) {
        ground->GetMoveCamera()->SetCameraAngles(*angles);
        ground->GetMoveCamera()->rotateDisabled = false;
        GameCamera::NotifyRotation();
    }
    // Done unconditionally, since dragging is switched off by the mode and not by this class.
    ground->SetDragDisabled(false);
    MenuUtils::SetActive(ground->Grid(), false);
    Destroy(editingBoundaryLines);
    SetGameActionsPaused(false);
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->RestoreActiveStates(std::exchange(hudGroup, {}));
    }
    SetBadgesVisible(true);
    Destroy(screenBorder);
}

void EditingFrame::PauseGameActions() {
    SetGameActionsPaused(true);
}
