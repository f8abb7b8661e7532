/*
 * Shows a photo that was just taken and sends it where the player chooses: the album, the share
 * sheet or the microblog. The panels hold no picture of their own. Each looks up the PhotoMenu
 * above it in the scene and asks it for a file path, so one JPEG serves them all. The album and
 * microblog routes end in a menu that tells success from failure, while a missing file or
 * permission opens the menu that leads to the system settings. Menus close by deactivating, and
 * their OnDisabled handlers have them destroyed.
 */
#include "game/accounts/photos/PhotoMenu.h"

#include <exception>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/TextInput.h"
#include "game/accounts/photos/TwitterAccess.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/AndroidUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/platform/PermissionGranterAndroid.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/menus/ScreenFade.h"
#include "game/ui/menus/UIController.h"
#include "sdk/device/Device.h"
#include "sdk/device/ShareSheet.h"
#include "sdk/microblog/MicroblogSdk.h"

namespace {

/// The social network's own app, to which a photo can be handed straight.
constexpr const char* kSocialNetworkAppPackage = "example.pellbrook.social";
// The leading slash is needed because the name is appended to the folder as a plain string. Joined
// with the path operator / instead, it would count as absolute on POSIX systems and replace the
// folder.
constexpr const char* kScreenshotFileName = "/screenshot.jpg";

/// Where the app keeps files that it may lose: the photo is written there, over the last one.
std::filesystem::path TemporaryCacheFolder() {
    return Files::DataFolder() / "cache";
}

void SendAnalytics(const char* uiActionText) {
    AnalyticsEventUtils::SendScreenShotAnalyticEvent(MainController::GetLocalPlayer(), uiActionText);
}

std::string Localised(std::string_view textId) {
    return Utils::LocalizationUtils::Get(textId);
}

void Close(MenuElement& element) {
    if (MenuBase* menu = element.GetMenuBase()) {
        menu->Deactivate();
    }
}

void DestroyOwnMenu(MenuElement& element) {
    if (UIController* controller = element.GetUIController()) {
        controller->DestroyMenu(element.GetMenuBase());
    }
}

/// The panel's photo menu writes the file; none opens the menu that says it cannot be stored.
std::optional<std::string> PhotoFile(const MenuElement& panel) {
    // The panel has to sit below a PhotoMenu in the scene. Without one there is no path, and the
    // result is the same as for a failed write.
    PhotoMenu* menu = panel.Object()->GetInParents<PhotoMenu>();
    std::optional<std::string> path = menu ? menu->SaveScreenshotToFile() : std::nullopt;
    if (!path) {
        PhotoSaveFailPermissionMenu::Create();
    }
    return path;
}

void ShowLoading(std::string_view textId) {
    if (LoadingMenu* loading = Menus::loadingMenu) {
        loading->Show(Localised(textId));
    }
}

void HideLoading() {
    if (LoadingMenu* loading = Menus::loadingMenu) {
        loading->Hide();
    }
}

bool IsIos() {
    return Device::Current().Platform() == DevicePlatform::IPhone;
}

}  // namespace

// ---- The photo menu

void PhotoMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("texture", texture);
    fields.Add("twitterTab", twitterTab);
    fields.Add("tabGrid", tabGrid);
}

void PhotoMenu::OnCreated() {
    if (IsIos() && twitterTab) {
        // The tab is switched off before the grid is laid out again, so that the remaining tabs
        // can close the gap.
        twitterTab->SetActive(false);
        if (tabGrid) {
            tabGrid->Reposition();
        }
    }
}

void PhotoMenu::Show(Ptr<Texture> picture) {
    screenshot = std::move(picture);
    if (texture) {
        // The picture has been moved into the member by now, so the widget must be given the
        // member's pointer and not the parameter's.
        texture->SetTexture(screenshot.Get());
    }
    ScreenFade::Show(Color::White(), FADE_DURATION);
    SendAnalytics("Entry Tap");
}

void PhotoMenu::OnDisabled() {
    if (texture) {
        // The widget lets go of the texture before the menu drops its own hold on it, so it is not
        // left drawing a picture that may be gone.
        texture->SetTexture(nullptr);
    }
    screenshot = nullptr;
    // This comes last because it asks for the menu's destruction; members should not be touched
    // after it.
    DestroyOwnMenu(*this);
}

std::optional<std::string> PhotoMenu::SaveScreenshotToFile() {
    // Once a write has succeeded, later calls return the same path without encoding again. A
    // failure stores no path, so the next share makes a fresh attempt.
    if (screenshotFilePath) {
        return screenshotFilePath;
    }
    if (!screenshot) {
        return std::nullopt;
    }
    // Whatever keeps the file from being written, a full disk or a folder that may not be written to, leaves no path.
    try {
        const std::filesystem::path file = TemporaryCacheFolder().string() + kScreenshotFileName;
        const std::string bytes = screenshot->Pixels().EncodeJpeg(JPEG_QUALITY);
        // An encoder result with no bytes counts as a failure, which keeps an empty file from
        // being offered for sharing.
        if (!bytes.empty() && Files::Write(file, bytes)) {
            screenshotFilePath = file.string();
        }
    } catch (const std::exception& error) {
        Log::Warning("The photo could not be written: {}", error.what());
        screenshotFilePath.reset();
    }
    return screenshotFilePath;
}

// ---- The album and the share sheet

void CameraRollPhotoPanel::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Operation("OnSave", &CameraRollPhotoPanel::OnSave);
    fields.Operation("OnShare", &CameraRollPhotoPanel::OnShare);
}

void CameraRollPhotoPanel::OnSave() {
    SendAnalytics("Share Screenshot to Device");
    if (std::optional<std::string> path = PhotoFile(*this)) {
        StartTask(SaveToAlbum(*path));
    }
}

// The path is taken by value because the task can outlive the caller: OnSave's own string is gone
// once its block ends, and a reference would dangle after the wait below.
Task CameraRollPhotoPanel::SaveToAlbum(std::string path) {
    const char* permission = PermissionGranterAndroid::WRITE_EXTERNAL_STORAGE;
    // Other platforms skip this block and go straight to the copy. On Android, a permission still
    // missing one frame after the request ends the task with the settings menu, and nothing is
    // copied.
    if (Device::IsAndroid() && !PermissionGranterAndroid::IsPermissionGranted(permission)) {
        PermissionGranterAndroid::GrantPermission(permission, "", "");
        co_await NextFrame();
        if (!PermissionGranterAndroid::IsPermissionGranted(permission)) {
            PhotoSaveFailPermissionMenu::Create();
            co_return;
        }
    }
    bool saved = false;
    try {
        BasePlatform* platform = MainController::Instance() ? MainController::Instance()->GetPlatform() : nullptr;
        // Without a controller or platform, saved stays false, so that case and an exception both
        // reach the failure text below.
        saved = platform && platform->CopyImageToPhotoAlbum(path, ALBUM_NAME);
    } catch (const std::exception& error) {
        Log::Warning("The photo could not be copied into the album: {}", error.what());
    }
    PhotoUploadedMenu::Create(saved, "PhotoSavedSucceed", "PhotoSavedFail");
    if (saved) {
        SendAnalytics("Share Screenshot to Device SUCCESS");
    }
}

void CameraRollPhotoPanel::OnShare() {
    SendAnalytics("Share Screenshot");
    if (std::optional<std::string> path = PhotoFile(*this)) {
        // No package is named here, so the share is not aimed at a particular app.
        ShareSheet::Current().ShareFile(*path, std::nullopt);
    }
}

void FacebookPhotoPanel::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Operation("OnShare", &FacebookPhotoPanel::OnShare);
}

void FacebookPhotoPanel::OnShare() {
    SendAnalytics("Share Screenshot to Facebook");
    if (std::optional<std::string> path = PhotoFile(*this)) {
        ShareSheet& sheet = ShareSheet::Current();
        const bool hasApp = sheet.IsAppInstalled(kSocialNetworkAppPackage);
        // The network's app is targeted only if it is installed; otherwise the file is shared with
        // no target, as from the album panel.
        sheet.ShareFile(*path, hasApp ? std::optional<std::string>(kSocialNetworkAppPackage) : std::nullopt);
    }
}

// ---- The microblog

void TwitterPhotoPanel::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("captionInput", captionInput);
    fields.Operation("OnShare", &TwitterPhotoPanel::OnShare);
}

void TwitterPhotoPanel::OnStarted() {
    if (!captionInput) {
        return;
    }
    captionInput->SetHint(Localised("PhotoMenuDefaultCaptionFacebook"));
    // The caption is filled in only while the player views his own town. On someone else's, the
    // field keeps just its hint.
    LocalPlayer* player = MainController::GetLocalPlayer();
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (player && viewed == player) {
        // The name has to be set before the next lookup, since that lookup is what puts it into
        // the text.
        Utils::LocalizationUtils::SetTempReplacementText("name", player->GetFullName());
        captionInput->SetValue(Localised("PhotoMenuDefaultCaptionTwitter"));
    }
}

void TwitterPhotoPanel::OnShare() {
    SendAnalytics("Share Screenshot to Twitter");
    ShowLoading("PhotoUploading");
    TwitterAccess::Initialize();
    // An existing session goes on at once. Otherwise the log-in calls OnSession later, and the
    // loading menu stays up until then, so every way out of OnSession or Complete must hide it.
    if (std::optional<MicroblogSession> session = TwitterAccess::CurrentSession()) {
        OnSession(session);
        return;
    }
    TwitterAccess::LogIn(Bind(this, &TwitterPhotoPanel::OnSession));
}

void TwitterPhotoPanel::OnSession(const std::optional<MicroblogSession>& session) {
    // No session means that the log-in gave none, and it is reported as a failed upload.
    if (!session) {
        Complete(false);
        return;
    }
    PhotoMenu* menu = Object()->GetInParents<PhotoMenu>();
    const std::optional<std::string> path = menu ? menu->SaveScreenshotToFile() : std::nullopt;
    if (!path) {
        // PhotoFile is not used here because the loading menu has to be hidden before the failure
        // menu opens.
        HideLoading();
        PhotoSaveFailPermissionMenu::Create();
        return;
    }
    const std::string uri = "file://" + std::filesystem::absolute(*path).string();
    TwitterAccess::Compose(*session, uri, captionInput ? captionInput->Typed() : "",
                           Bind(this, &TwitterPhotoPanel::Complete));
}

// Reached from a log-in without a session and from the composer's answer. The success event is
// sent only here, whereas the tap was already counted in OnShare.
void TwitterPhotoPanel::Complete(bool success) {
    HideLoading();
    PhotoUploadedMenu::Create(success, "PhotoUploadSucceed", "PhotoUploadFail");
    if (success) {
        SendAnalytics("Share Screenshot to Twitter SUCCESS");
    }
}

// ---- What came of it

PhotoUploadedMenu* PhotoUploadedMenu::Create(bool success, const std::string& successDescriptionTextId,
                                             const std::string& failDescriptionTextId) {
    UIController* controller = UIController::Instance();
    auto* menu = controller ? controller->CreateMenu<PhotoUploadedMenu>(MENU_TEMPLATE) : nullptr;
    if (!menu) {
        return nullptr;
    }
    if (menu->label) {
        // With success false and the ids "PhotoUploadSucceed" and "PhotoUploadFail", the label
        // shows the second text and only the fail icon is lit. A template may leave out the label
        // or either icon.
        menu->label->SetText(Localised(success ? successDescriptionTextId : failDescriptionTextId));
    }
    if (menu->successIcon) {
        menu->successIcon->SetActive(success);
    }
    if (menu->failIcon) {
        menu->failIcon->SetActive(!success);
    }
    return menu;
}

void PhotoUploadedMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("label", label);
    fields.Add("successIcon", successIcon);
    fields.Add("failIcon", failIcon);
    fields.Operation("OnClose", &PhotoUploadedMenu::OnClose);
}

void PhotoUploadedMenu::OnDisabled() {
    // Destruction hangs on being disabled and not on the close button, so a menu that is disabled
    // some other way is cleaned up too.
    DestroyOwnMenu(*this);
}

void PhotoUploadedMenu::OnClose() {
    Close(*this);
}

PhotoSaveFailPermissionMenu* PhotoSaveFailPermissionMenu::Create() {
    UIController* controller = UIController::Instance();
    return controller ? controller->CreateMenu<PhotoSaveFailPermissionMenu>(MENU_TEMPLATE) : nullptr;
}

void PhotoSaveFailPermissionMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Operation("OnSettings", &PhotoSaveFailPermissionMenu::OnSettings);
    fields.Operation("OnClose", &PhotoSaveFailPermissionMenu::OnClose);
}

void PhotoSaveFailPermissionMenu::OnDisabled() {
    DestroyOwnMenu(*this);
}

void PhotoSaveFailPermissionMenu::OnSettings() {
    // The menu is closed before the settings open, so that it is not still waiting when the player
    // comes back.
    Close(*this);
    AndroidUtils::OpenAppSettings();
}

void PhotoSaveFailPermissionMenu::OnClose() {
    Close(*this);
}
