/*
 * Moves the ground in and out of photo mode and takes the photo itself. One button starts the mode
 * and another returns to default play; the menu can be left by its exit control, the Escape key or
 * a finished shot. A shot runs as a task across a frame boundary: overlay on, capture, overlay
 * off, menu closed, play resumed, and the texture moved into a newly created photo menu.
 */
#include "game/accounts/photos/PhotoMode.h"

#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/accounts/photos/PhotoMenu.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/ScreenshotUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/ground/GameGround.h"
#include "game/world/ground/PlayingModes.h"

namespace {

void StartDefaultPlayingMode() {
    if (GameGround* ground = GameGround::Instance()) {
        ground->StartDefaultPlayingMode();
    }
}

}  // namespace

void StartPhotoModeButton::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Operation("OnClick", &StartPhotoModeButton::OnClick);
}

void StartPhotoModeButton::OnClick() {
    if (GameGround* ground = GameGround::Instance()) {
        ground->StartGameMode<PhotoMode>();
    }
}

void StartPlayingModeButton::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Operation("OnClick", &StartPlayingModeButton::OnClick);
}

void StartPlayingModeButton::OnClick() {
    StartDefaultPlayingMode();
}

void PhotoModeMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("content", content);
    fields.Add("photoOverlay", photoOverlay);
    fields.Operation("OnTakePhoto", &PhotoModeMenu::OnTakePhoto);
    fields.Operation("OnExit", &PhotoModeMenu::OnExit);
}

void PhotoModeMenu::OnEnabled() {
    ShowOverlay(false);
}

void PhotoModeMenu::OnDisabled() {
    // The photo mode makes a new one each time it starts.
    if (UIController* controller = GetUIController()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

void PhotoModeMenu::OnFrame() {
    if (WasKeyPressed(Key::Escape)) {
        OnExit();
    }
}

void PhotoModeMenu::ShowOverlay(bool shown) {
    if (photoOverlay) {
        photoOverlay->SetActive(shown);
    }
    if (content) {
        content->SetActive(!shown);
    }
}

void PhotoModeMenu::OnTakePhoto() {
    StartTask(TakePhoto());
}

void PhotoModeMenu::OnExit() {
    // Play restarts even when there is no menu to close.
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
    StartDefaultPlayingMode();
}

Task PhotoModeMenu::TakePhoto() {
    ShowOverlay(true);
    // Lets the frame finish with the controls hidden; a capture in the same step could still hold
    // them.
    co_await EndOfFrame();
    std::vector<Camera*> cameras;
    // Either camera may be absent, so just the ones found are passed on, the world's before the
    // UI's.
    for (Camera* camera : {GameCamera::GetCamera(), MainController::GetUICamera()}) {
        if (camera) {
            cameras.push_back(camera);
        }
    }
    Ptr<Texture> screenshot = ScreenshotUtils::CreateScreenshot(cameras, SCREENSHOT_WIDTH, SCREENSHOT_HEIGHT);
    ShowOverlay(false);
    // Fetched before the menu is deactivated, because OnDisabled then has that menu destroyed
    // while the photo menu still needs a controller.
    UIController* controller = GetUIController();
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
    StartDefaultPlayingMode();
    // With no controller or no menu made, the photo is dropped and play goes on.
    if (auto* photoMenu = controller ? controller->CreateMenu<PhotoMenu>(PHOTO_MENU_TEMPLATE) : nullptr) {
        photoMenu->Show(std::move(screenshot));
    }
}
