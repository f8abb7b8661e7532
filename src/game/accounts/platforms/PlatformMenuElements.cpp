/*
 * Runs the menu buttons and notices for the phone's game services and for Game Center. The two
 * platform elements hide themselves on creation when the default manager is of another class.
 * Click handlers are exposed to the templates as named operations, and either call the default
 * manager or open GameCenterUnavailableMenu. Confirming that menu only deactivates it; its
 * destruction follows from OnDisabled.
 */
#include "game/accounts/platforms/PlatformMenuElements.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

bool DefaultIsGooglePlay() {
    // The platform is told by the class of the default manager, so with NullSocialPlatformManager
    // both this test and the next are false and the elements of both platforms hide.
    return As<GooglePlayGameServicesSocialPlatformManager>(SocialPlatformManager::Default()) != nullptr;
}

bool DefaultIsGameCenter() {
    return As<GameCenterSocialPlatformManager>(SocialPlatformManager::Default()) != nullptr;
}

}  // namespace

void GooglePlayMenuElement::OnCreated() {
    if (!DefaultIsGooglePlay()) {
        SetActive(false);
    }
}

void GooglePlaySignInButton::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Operation("OnClick", &GooglePlaySignInButton::OnClick);
}

void GooglePlaySignInButton::OnClick() {
    if (SocialPlatformManager* manager = SocialPlatformManager::Default()) {
        manager->Authenticate();
    }
}

void GooglePlayAchievementButton::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Operation("OnClick", &GooglePlayAchievementButton::OnClick);
}

void GooglePlayAchievementButton::OnClick() {
    if (SocialPlatformManager* manager = SocialPlatformManager::Default()) {
        manager->ShowAchievementsUI();
    }
}

void GameCenterMenuElement::OnCreated() {
    if (!DefaultIsGameCenter()) {
        SetActive(false);
    }
}

void GameCenterButton::DeclareFields(Fields& fields) {
    GameCenterMenuElement::DeclareFields(fields);
    fields.Operation("OnClick", &GameCenterButton::OnClick);
}

// Returns true once it has opened the notice, and the caller must then stop. Being available takes
// a default manager that is ready and a local user with a uid.
bool GameCenterButton::TellWhenUnavailable() {
    SocialPlatformManager* manager = SocialPlatformManager::Default();
    if (manager && manager->ready() && !manager->localGameUser->uid.empty()) {
        return false;
    }
    GameCenterUnavailableMenu::Create(Utils::LocalizationUtils::Get("GameLoginIOSLoginTip"));
    return true;
}

void GameCenterButton::OnClick() {
    if (!TellWhenUnavailable()) {
        // A false answer above means that a default manager was found, which is why it is used
        // here without a null check.
        SocialPlatformManager::Default()->ShowOverallUI();
    }
}

void GameCenterSignInButton::DeclareFields(Fields& fields) {
    GameCenterMenuElement::DeclareFields(fields);
    fields.Operation("OnClick", &GameCenterSignInButton::OnClick);
}

void GameCenterSignInButton::OnClick() {
    SocialPlatformManager* manager = SocialPlatformManager::Default();
    // The reverse of the test in TellWhenUnavailable. The button starts no sign-in itself: it
    // shows the tip, or does nothing when the player is already signed in.
    if (!manager || !manager->ready() || manager->localGameUser->uid.empty()) {
        GameCenterUnavailableMenu::Create(Utils::LocalizationUtils::Get("GameLoginIOSLoginTip"));
    }
}

void GameCenterSignOutButton::DeclareFields(Fields& fields) {
    GameCenterMenuElement::DeclareFields(fields);
    fields.Operation("OnClick", &GameCenterSignOutButton::OnClick);
}

void GameCenterSignOutButton::OnClick() {
    // Only a tip is shown, whatever the sign-in state; nothing is logged out here.
    GameCenterUnavailableMenu::Create(Utils::LocalizationUtils::Get("GameLoginIOSLogoutTip"));
}

GameCenterUnavailableMenu* GameCenterUnavailableMenu::Create(const std::string& text) {
    auto* menu = UIController::Instance()->CreateMenu<GameCenterUnavailableMenu>(MENU_PATH);
    // The label is bound through the template field of the same name, so the menu at MENU_PATH has
    // to provide it.
    menu->label->SetText(text);
    return menu;
}

void GameCenterUnavailableMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("label", label);
    fields.Operation("OnConfirm", &GameCenterUnavailableMenu::OnConfirm);
}

void GameCenterUnavailableMenu::OnConfirm() {
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}

// Destruction hangs on the disabling and not on the confirm button, so a menu that is closed in
// another way is destroyed too. Create makes a new one for each notice.
void GameCenterUnavailableMenu::OnDisabled() {
    if (UIController* controller = GetUIController()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

void GameCircleButton::OnCreated() {
    // Hides without asking which platform is in use, unlike the elements above.
    SetActive(false);
}
