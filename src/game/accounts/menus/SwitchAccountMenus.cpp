/*
 * Runs the dialogs that follow when a platform login belongs to another account or to none, and
 * the two that go with backing up by hand. Each switch menu keeps the manager it was created with,
 * and the two that can switch also keep a copy of the server's answer. A yes leads from
 * SwitchAccountMenu either straight to AccountManager or through SwitchAccountConfirmMenu, while a
 * cancel leads to SwitchAccountCancelMenu and the log-out. Closing a menu deactivates it and its
 * OnDisabled destroys it, so a handler that needs members after Close takes them into locals
 * first. The entry classes draw one platform user or one town and are filled by the menus.
 */
#include "game/accounts/menus/SwitchAccountMenus.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/accounts/AccountManager.h"
#include "game/accounts/menus/GameLoginMenu.h"
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/ResponseNodes.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr int kTimeUnitsShown = 3;

// Null without a main controller, so callers must cope with having no platform at all.
SocialPlatformManager* Platform() {
    MainController* controller = MainController::Instance();
    return controller ? controller->GetSocialPlatformManager() : nullptr;
}

// Compares identity with the controller's own manager, not the type. The null check on the manager
// matters: without it, a null argument would match a controller that has no such manager.
bool IsFacebook(const SocialPlatformManager* manager) {
    MainController* controller = MainController::Instance();
    return manager && controller && manager == controller->GetFacebookSocialPlatformManager();
}

bool IsApple(const SocialPlatformManager* manager) {
    MainController* controller = MainController::Instance();
    return manager && controller && manager == controller->GetAppleSignInSocialPlatformManager();
}

// Copies field by field so that a menu can hold the answer for as long as the player takes to
// decide, whatever the caller does with its own. A field added to the node needs a line here too,
// or the switch made from a menu gets its default value.
Ptr<OtherAccountResponseNode> CopyOf(const OtherAccountResponseNode& answer) {
    auto copy = Make<OtherAccountResponseNode>();
    copy->other = answer.other;
    copy->firstName = answer.firstName;
    copy->lastName = answer.lastName;
    copy->level = answer.level;
    copy->coins = answer.coins;
    copy->cash = answer.cash;
    copy->updateTime = answer.updateTime;
    copy->userId = answer.userId;
    return copy;
}

// The replacement has to be set before the lookup, since Get returns the finished text. It serves
// texts with one placeholder; a text with two sets them itself, as SwitchAccountConfirmMenu::Show
// does.
std::string Localised(std::string_view textId, std::string_view placeholder, std::string_view value) {
    Utils::LocalizationUtils::SetTempReplacementText(placeholder, value);
    return Utils::LocalizationUtils::Get(textId);
}

// Called from the menus' OnDisabled, so that a menu is removed however it came to be disabled, not
// just by its own buttons.
void DestroyOwnMenu(MenuElement& element) {
    if (UIController* controller = element.GetUIController()) {
        controller->DestroyMenu(element.GetMenuBase());
    }
}

// Deactivates and no more. For the menus defined here the removal is left to their OnDisabled,
// which calls DestroyOwnMenu.
void CloseMenuOf(MenuElement& element) {
    if (MenuBase* menu = element.GetMenuBase()) {
        menu->Deactivate();
    }
}

/// Names the player's platform in the label's text and shows his account on it in the entry.
void ShowPlatform(Label* label, std::string_view textId, SocialPlatformEntry* entry) {
    SocialPlatformManager* platform = Platform();
    if (label) {
        label->SetText(Localised(textId, "socialPlatform",
                                 Utils::SocialPlatformNameUtils::GetPlatformName(platform).value_or("")));
    }
    if (entry) {
        // Without a platform, or with nobody signed in to it, the entry gets null and SetContent
        // hides it.
        entry->SetSocialPlatformContent(platform ? platform->localGameUser.Get() : nullptr);
    }
}

// Gives null when there is no UI controller, which is why each Create tests the menu before
// filling it and may itself return null.
template <class T>
T* CreateMenu(const char* menuTemplate) {
    UIController* controller = UIController::Instance();
    return controller ? controller->CreateMenu<T>(menuTemplate) : nullptr;
}

}  // namespace

// ---- The entries

void SocialPlatformEntry::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("facebookIconPrefab", facebookIconPrefab);
    fields.Add("gameCenterIconPrefab", gameCenterIconPrefab);
    fields.Add("googlePlayIconPrefab", googlePlayIconPrefab);
    fields.Add("appleSignInIconPrefab", appleSignInIconPrefab);
    fields.Add("playerName", playerName);
    fields.Add("userBadge", userBadge);
    fields.Add("iconContainer", iconContainer);
}

// A null user hides the whole entry and leaves its labels, badge and icon as they were. A user
// without a name still shows, with an empty name.
void SocialPlatformEntry::SetContent(GameUser* user, const Template* icon) {
    if (!user) {
        Object()->SetActive(false);
        return;
    }
    if (playerName) {
        playerName->SetPlainText(user->name.value_or(""));
    }
    if (userBadge) {
        userBadge->SetGameUser(user);
    }
    // The old icons are removed before the new one is put in, so that filling the entry again does
    // not pile them up. With no icon passed, or an empty template, the container keeps what it
    // holds.
    if (icon && *icon && iconContainer) {
        for (SceneObject* child : iconContainer->Children()) {
            Destroy(child);
        }
        Instantiate(*icon, iconContainer.Get());
    }
}

// The icon follows the type of the current platform, not anything in the user. A platform that is
// neither of the two, or none, leaves the icon alone.
void SocialPlatformEntry::SetSocialPlatformContent(GameUser* user) {
    const SocialPlatformManager* platform = Platform();
    if (dynamic_cast<const GooglePlayGameServicesSocialPlatformManager*>(platform)) {
        SetContent(user, &googlePlayIconPrefab);
    } else if (dynamic_cast<const GameCenterSocialPlatformManager*>(platform)) {
        SetContent(user, &gameCenterIconPrefab);
    } else {
        SetContent(user);
    }
}

// Facebook and Apple are told apart by identity; whatever remains goes to
// SetSocialPlatformContent, which picks its icon from the current platform and not from this
// manager. A null manager ends there as well, with a null user, and so hides the entry.
void SocialPlatformEntry::SetContentFor(SocialPlatformManager* manager) {
    GameUser* user = manager ? manager->localGameUser.Get() : nullptr;
    if (IsFacebook(manager)) {
        SetFacebookContent(user);
    } else if (IsApple(manager)) {
        SetAppleSignInContent(user);
    } else {
        SetSocialPlatformContent(user);
    }
}

void AccountEntry::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("titleLabel", titleLabel);
    fields.Add("nicknameLabel", nicknameLabel);
    fields.Add("levelLabel", levelLabel);
    fields.Add("coinsLabel", coinsLabel);
    fields.Add("cashLabel", cashLabel);
    fields.Add("updateTimeLabel", updateTimeLabel);
}

// The other overloads all end here. The values are kept as well as shown, because the overload
// that takes another entry reads them back from its fields.
void AccountEntry::SetContent(const std::optional<std::string>& shownFirstName, int shownLevel, int shownCoins,
                              int shownCash, const std::optional<std::string>& shownTime,
                              const std::string& shownUserId) {
    firstName = shownFirstName;
    level = shownLevel;
    coins = shownCoins;
    cash = shownCash;
    time = shownTime;
    userId = shownUserId;
    if (nicknameLabel) {
        // A missing name gets the localised default, while a name that is present but empty would
        // be shown as it is. Callers therefore have to turn an empty name into no name, as the
        // overload for the server's answer does.
        if (firstName) {
            nicknameLabel->SetPlainText(*firstName);
        } else {
            nicknameLabel->SetText(Utils::LocalizationUtils::Get("Default Name"));
        }
    }
    if (levelLabel) {
        levelLabel->SetPlainText(std::to_string(level));
    }
    if (coinsLabel) {
        coinsLabel->SetPlainText(std::to_string(coins));
    }
    if (cashLabel) {
        cashLabel->SetPlainText(std::to_string(cash));
    }
    if (updateTimeLabel) {
        updateTimeLabel->SetText(time ? Localised("LastPlayedTime", "time", *time) : "");
        // No time, no line: an empty one is a blank under the town's numbers.
        updateTimeLabel->Object()->SetActive(time.has_value());
    }
    if (titleLabel) {
        const LocalPlayer* player = MainController::GetLocalPlayer();
        // The title is worked out from the ids and not passed in: an entry for the local player's
        // own id reads as this device, another id as the cloud. With no local player it reads as
        // the cloud.
        const bool here = player && player->userId == userId;
        titleLabel->SetText(Utils::LocalizationUtils::Get(here ? "This Device" : "Saved in the Cloud"));
    }
}

void AccountEntry::SetContent(const OtherAccountResponseNode& answer) {
    // A town that the server knows no last play of says nothing of when: counted from the calendar's first day, it
    // would read as played two thousand years ago.
    std::optional<std::string> shown;
    // A default DateTime stands for no known last play, and then the time stays empty and its line
    // is hidden. Otherwise the age is taken against the current UTC time, so updateTime must be in
    // UTC too: a town last played 90 minutes ago gives 5400 seconds to format.
    if (answer.updateTime != DateTime()) {
        const double seconds = (NowUtc() - answer.updateTime).TotalSeconds();
        shown = TimeFormatUtils::FormatTime(static_cast<float>(seconds), kTimeUnitsShown,
                                            /*includeTrailingZeros=*/false, /*includeSeconds=*/true,
                                            Utils::TimeUnitStringFormat::OneLetterAbbreviation);
    }
    // An empty first name becomes no name here, which makes the label fall back to the default
    // one.
    const std::optional<std::string> name =
        answer.firstName.empty() ? std::nullopt : std::optional<std::string>(answer.firstName);
    SetContent(name, answer.level, answer.coins, answer.cash, shown, answer.userId.value_or(""));
}

// Passes no time, so the last-played line is hidden for the town that is being played now.
void AccountEntry::SetContent(LocalPlayer& player) {
    SetContent(player.GetFullName(), player.LevelNumber(), player.Coins(), player.Cash(), std::nullopt, player.userId);
}

// Redraws from the other entry's kept values. The time is copied as finished text, so it still
// tells the age as it was when that entry was filled.
void AccountEntry::SetContent(const AccountEntry& other) {
    SetContent(other.firstName, other.level, other.coins, other.cash, other.time, other.userId);
}

// ---- The family

void SwitchAccountMenuBase::OnDisabled() {
    isDisplaying = false;
    // The destroy comes last, so that no member is touched once the menu may be gone.
    DestroyOwnMenu(*this);
}

// Deactivating can end in OnDisabled and so in the destruction of this menu. Read what you need
// from the members before calling this, and do not touch them afterwards.
void SwitchAccountMenuBase::Close() {
    CloseMenuOf(*this);
}

std::string SwitchAccountMenuBase::PlatformName(SocialPlatformManager* manager) {
    return Utils::SocialPlatformNameUtils::GetPlatformName(manager).value_or("");
}

// The menu is filled before it is returned, so a caller has nothing more to set. The result is
// null when no menu could be made.
SwitchAccountMenu* SwitchAccountMenu::Create(SocialPlatformManager* manager, const OtherAccountResponseNode& answer) {
    auto* menu = CreateMenu<SwitchAccountMenu>(MENU_TEMPLATE);
    if (menu) {
        menu->Show(manager, answer);
    }
    return menu;
}

void SwitchAccountMenu::DeclareFields(Fields& fields) {
    SwitchAccountMenuBase::DeclareFields(fields);
    fields.Add("textLabel", textLabel);
    fields.Add("socialPlatformEntry", socialPlatformEntry);
    fields.Add("otherAccountEntry", otherAccountEntry);
    fields.Operation("OnYes", &SwitchAccountMenu::OnYes);
    fields.Operation("OnCancel", &SwitchAccountMenu::OnCancel);
}

void SwitchAccountMenu::Show(SocialPlatformManager* manager, const OtherAccountResponseNode& answer) {
    socialPlatformManager = manager;
    // The entry below is filled from the kept copy, so what the player sees is what a yes will
    // switch to.
    node = CopyOf(answer);
    if (socialPlatformEntry) {
        socialPlatformEntry->SetContentFor(manager);
    }
    if (otherAccountEntry) {
        otherAccountEntry->SetContent(*node);
    }
    if (textLabel) {
        textLabel->SetText(Localised("SwitchAccountMenuLabel1", "socialPlatform", PlatformName(manager)));
    }
}

void SwitchAccountMenu::OnYes() {
    SocialPlatformManager* manager = socialPlatformManager ? socialPlatformManager.Get() : nullptr;
    // Holding the pointer here keeps the answer alive past Close, when the menu's own reference
    // may be gone.
    const Ptr<OtherAccountResponseNode> answer = node;
    Close();
    LocalPlayer* player = MainController::GetLocalPlayer();
    AccountManager* accounts = AccountManager::instance();
    if (!accounts || !player) {
        return;
    }
    // The extra warning is for a town that would be missed: above the threshold level and not
    // backed up. A level equal to the threshold is not above it and switches at once, as does a
    // backed-up town of whatever level.
    if (player->LevelNumber() > MIN_PLAYER_LEVEL_FOR_CONFIRM_DIALOG && !accounts->IsAccountBackedUp()) {
        SwitchAccountConfirmMenu::Create(manager, *answer);
        return;
    }
    // On the direct path the log-in menu, if open, is closed before the switch starts.
    if (GameLoginMenu* login = GameLoginMenu::instance()) {
        CloseMenuOf(*login);
    }
    accounts->SwitchToOtherAccount(manager, *answer);
}

// Declining does not log out yet. The manager is handed on to the cancel menu, and the log-out
// waits for the player's confirmation there.
void SwitchAccountMenu::OnCancel() {
    SocialPlatformManager* manager = socialPlatformManager ? socialPlatformManager.Get() : nullptr;
    Close();
    SwitchAccountCancelMenu::Create(manager);
}

void SwitchAccountToggleButton::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("bgOn", bgOn);
    fields.Add("bgOff", bgOff);
}

// There is no separate flag: the state is whether the "on" background is active. Without that
// background the button reads as off, and SwitchAccountConfirmMenu then refuses to go on.
bool SwitchAccountToggleButton::IsOn() const {
    return bgOn && bgOn->IsActiveSelf();
}

void SwitchAccountToggleButton::SetOn(bool on) {
    if (bgOn) {
        bgOn->SetActive(on);
    }
    if (bgOff) {
        bgOff->SetActive(!on);
    }
}

SwitchAccountConfirmMenu* SwitchAccountConfirmMenu::Create(SocialPlatformManager* manager,
                                                           const OtherAccountResponseNode& answer) {
    auto* menu = CreateMenu<SwitchAccountConfirmMenu>(MENU_TEMPLATE);
    if (menu) {
        menu->Show(manager, answer);
    }
    return menu;
}

void SwitchAccountConfirmMenu::DeclareFields(Fields& fields) {
    SwitchAccountMenuBase::DeclareFields(fields);
    fields.Add("toggleButton", toggleButton);
    fields.Add("toggleNotActiveSign", toggleNotActiveSign);
    fields.Add("localAccountLabel", localAccountLabel);
    fields.Add("cloudAccountLabel", cloudAccountLabel);
    fields.Operation("OnToggle", &SwitchAccountConfirmMenu::OnToggle);
    fields.Operation("OnConfirm", &SwitchAccountConfirmMenu::OnConfirm);
    fields.Operation("OnCancel", &SwitchAccountConfirmMenu::OnCancel);
}

void SwitchAccountConfirmMenu::Show(SocialPlatformManager* manager, const OtherAccountResponseNode& answer) {
    socialPlatformManager = manager;
    node = CopyOf(answer);
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (localAccountLabel && player) {
        Utils::LocalizationUtils::SetTempReplacementText("name", player->GetFullName());
        Utils::LocalizationUtils::SetTempReplacementText("level", player->LevelNumber());
        localAccountLabel->SetText(Utils::LocalizationUtils::Get("SwitchAccountConfirmMenuLabelWarning1"));
    }
    if (cloudAccountLabel) {
        // The local town's text above uses the same two placeholders. Its Get must therefore have
        // run before these lines replace the values, or it would show the cloud town's name and
        // level.
        Utils::LocalizationUtils::SetTempReplacementText("name", node->firstName);
        Utils::LocalizationUtils::SetTempReplacementText("level", node->level);
        cloudAccountLabel->SetText(Utils::LocalizationUtils::Get("SwitchAccountConfirmMenuLabelWarning2"));
    }
    // The button starts off, so the player has to switch it on before OnConfirm goes through.
    if (toggleButton) {
        toggleButton->SetOn(false);
    }
    if (toggleNotActiveSign) {
        toggleNotActiveSign->SetActive(false);
    }
}

void SwitchAccountConfirmMenu::OnToggle() {
    if (toggleButton) {
        toggleButton->Toggle();
    }
}

void SwitchAccountConfirmMenu::OnConfirm() {
    // While the button is off, or missing, the menu stays open and shows the sign instead of
    // switching.
    if (!toggleButton || !toggleButton->IsOn()) {
        if (toggleNotActiveSign) {
            toggleNotActiveSign->SetActive(true);
        }
        return;
    }
    SocialPlatformManager* manager = socialPlatformManager ? socialPlatformManager.Get() : nullptr;
    const Ptr<OtherAccountResponseNode> answer = node;
    Close();
    // Level and backup are not looked at again: SwitchAccountMenu checked them before it opened
    // this menu, and the toggle is the player's consent.
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->SwitchToOtherAccount(manager, *answer);
    }
}

// Logs out straight away, without the cancel menu that SwitchAccountMenu puts in between. The
// manager is read before Close, so no local copy is needed.
void SwitchAccountConfirmMenu::OnCancel() {
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->TryStoreAccountAuthAndLogout(socialPlatformManager ? socialPlatformManager.Get() : nullptr);
    }
    Close();
}

SwitchAccountCancelMenu* SwitchAccountCancelMenu::Create(SocialPlatformManager* manager) {
    auto* menu = CreateMenu<SwitchAccountCancelMenu>(MENU_TEMPLATE);
    if (menu) {
        // There is no text to fill in, so the manager is set directly. OnConfirm needs it to know
        // which login to end.
        menu->socialPlatformManager = manager;
    }
    return menu;
}

void SwitchAccountCancelMenu::DeclareFields(Fields& fields) {
    SwitchAccountMenuBase::DeclareFields(fields);
    fields.Operation("OnConfirm", &SwitchAccountCancelMenu::OnConfirm);
}

void SwitchAccountCancelMenu::OnConfirm() {
    SocialPlatformManager* manager = socialPlatformManager ? socialPlatformManager.Get() : nullptr;
    Close();
    AccountManager* accounts = AccountManager::instance();
    if (!accounts) {
        return;
    }
    // The log-out comes before the Facebook check, so that the check runs after the declined login
    // has been dealt with. Other platforms get no such check.
    accounts->TryStoreAccountAuthAndLogout(manager);
    if (IsFacebook(manager)) {
        accounts->CheckForFacebookLogin();
    }
}

NewGameMenu* NewGameMenu::Create(SocialPlatformManager* manager) {
    auto* menu = CreateMenu<NewGameMenu>(MENU_TEMPLATE);
    if (menu) {
        menu->Show(manager);
    }
    return menu;
}

void NewGameMenu::DeclareFields(Fields& fields) {
    SwitchAccountMenuBase::DeclareFields(fields);
    fields.Add("titleLabel", titleLabel);
    fields.Add("textLabel", textLabel);
    fields.Add("currentEntry", currentEntry);
    fields.Operation("OnStartNewGame", &NewGameMenu::OnStartNewGame);
    fields.Operation("OnCancel", &NewGameMenu::OnCancel);
}

void NewGameMenu::Show(SocialPlatformManager* manager) {
    socialPlatformManager = manager;
    // Unlike a direct call to SetContentFor, this leaves the entry as the template has it when no
    // user is known, instead of hiding it.
    if (currentEntry && manager && manager->localGameUser) {
        currentEntry->SetContentFor(manager);
    }
    const std::string name = PlatformName(manager);
    if (titleLabel) {
        titleLabel->SetText(Localised("NewGameMenuTitle", "socialPlatform", name));
    }
    if (textLabel) {
        textLabel->SetText(Localised("NewGameMenuLabel1", "socialPlatform", name));
    }
}

void NewGameMenu::OnStartNewGame() {
    SocialPlatformManager* manager = socialPlatformManager ? socialPlatformManager.Get() : nullptr;
    Close();
    if (AccountManager* accounts = AccountManager::instance()) {
        // The new account is made for the platform that the menu was opened with, not for
        // whichever is current at the time of the tap.
        accounts->TryCreateUser(manager);
    }
}

void NewGameMenu::OnCancel() {
    SocialPlatformManager* manager = socialPlatformManager ? socialPlatformManager.Get() : nullptr;
    Close();
    AccountManager* accounts = AccountManager::instance();
    // Cancelling logs out of Facebook, but for another platform it just closes the menu and leaves
    // that login as it is.
    if (accounts && IsFacebook(manager)) {
        accounts->LogoutFacebook();
    }
}

// ---- Backing up by hand

BackupConfirmMenu* BackupConfirmMenu::Create() {
    return CreateMenu<BackupConfirmMenu>(MENU_TEMPLATE);
}

void BackupConfirmMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("textLabel", textLabel);
    fields.Add("socialPlatformEntry", socialPlatformEntry);
    fields.Operation("OnYes", &BackupConfirmMenu::OnYes);
    fields.Operation("OnCancel", &BackupConfirmMenu::OnCancel);
}

void BackupConfirmMenu::OnStarted() {
    // Create takes no manager, so the platform is looked up when the menu starts.
    // BackupSuccessMenu does the same.
    ShowPlatform(textLabel.Get(), "BackupConfirmMenuLabel1", socialPlatformEntry.Get());
}

void BackupConfirmMenu::OnDisabled() {
    DestroyOwnMenu(*this);
}

void BackupConfirmMenu::OnYes() {
    // Nothing of the menu is used after this, so it can close first without copying members.
    CloseMenuOf(*this);
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->LinkAccountSocialPlatform(/*showDialogs=*/true);
    }
}

void BackupConfirmMenu::OnCancel() {
    CloseMenuOf(*this);
}

BackupSuccessMenu* BackupSuccessMenu::Create() {
    return CreateMenu<BackupSuccessMenu>(MENU_TEMPLATE);
}

void BackupSuccessMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("titleLabel", titleLabel);
    fields.Add("socialPlatformEntry", socialPlatformEntry);
    fields.Operation("OnConfirm", &BackupSuccessMenu::OnConfirm);
}

void BackupSuccessMenu::OnStarted() {
    ShowPlatform(titleLabel.Get(), "BackupSuccessMenuTitle", socialPlatformEntry.Get());
}

void BackupSuccessMenu::OnDisabled() {
    DestroyOwnMenu(*this);
}

void BackupSuccessMenu::OnConfirm() {
    // The player's tap merely closes the menu; no account call is made from here.
    CloseMenuOf(*this);
}
