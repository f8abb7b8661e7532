/*
 * Shows which service the town is backed up with and offers the ways to sign in, sign out or link
 * it. GameLoginMenu listens to the account manager and to both platform managers, and each event
 * ends in Refresh, which reads the whole state anew and passes it on to the two entries. The
 * settings and the connect widget further down keep their own subscriptions, made in OnEnabled and
 * taken back in OnDisabled. Nothing here stores the sign-in state: it is asked for at each redraw,
 * so redrawing once too often does no harm.
 */
#include "game/accounts/menus/GameLoginMenu.h"

#include "engine/base/Text.h"
#include "engine/tasks/Task.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/accounts/AccountManager.h"
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesAccess.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/StringUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/menus/UIController.h"

namespace {

// What ConnectToFacebookButton asks for when it is clicked.
const std::vector<FacebookPermissionType> kRequiredReadPermissions = {FacebookPermissionType::public_profile,
                                                                      FacebookPermissionType::user_friends};
// In seconds: how long after a confirmed sign-out the Google Play buttons are read again.
constexpr float kGooglePlayRefreshDelay = 0.5F;

// The slot for the one open menu. OnCreated fills it, and OnDisabled and OnDestroyed empty it;
// Create looks at it to avoid a second menu.
Ref<GameLoginMenu>& OpenMenu() {
    static Ref<GameLoginMenu> open;
    return open;
}

// Null while there is no main controller, so callers check the result or pass it to IsGooglePlay
// and IsGameCenter, which take null.
SocialPlatformManager* Platform() {
    MainController* controller = MainController::Instance();
    return controller ? controller->GetSocialPlatformManager() : nullptr;
}

FacebookSocialPlatformManager* Facebook() {
    MainController* controller = MainController::Instance();
    return controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
}

// A cast of null gives null, so a missing manager is simply not Google Play. Callers rely on this
// and call the manager after this test without another check.
bool IsGooglePlay(const SocialPlatformManager* manager) {
    return dynamic_cast<const GooglePlayGameServicesSocialPlatformManager*>(manager) != nullptr;
}

bool IsGameCenter(const SocialPlatformManager* manager) {
    return dynamic_cast<const GameCenterSocialPlatformManager*>(manager) != nullptr;
}

// An id may be present but empty, which counts as not linked.
bool IsSet(const OptionalText& id) {
    return id && !id->empty();
}

/// The service whose log-in holds the town: the phone's game services when they do, else the social network, else
/// the platform's sign-in. A town that only the social network holds is never said to be saved with the game services.
const SocialPlatformManager* BackupService(const LocalPlayer* player) {
    SocialPlatformManager* platform = Platform();
    if (!player) {
        return platform;
    }
    // An id counts only with the service this phone runs. A town with a Google id and a Facebook
    // id is held by Google Play on an Android phone, but by Facebook on a phone with Game Center,
    // unless it has a Game Center id as well.
    const bool onPlatform =
        (IsGooglePlay(platform) && IsSet(player->googleId)) || (IsGameCenter(platform) && IsSet(player->gameCenterId));
    if (!onPlatform && IsSet(player->facebookId)) {
        return Facebook();
    }
    if (!onPlatform && IsSet(player->appleSignInId) && MainController::Instance()) {
        return MainController::Instance()->GetAppleSignInSocialPlatformManager();
    }
    return platform;
}

// Templates may leave out objects, so an unset reference is passed over.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// ---- The menu

void GameLoginMenu::Create() {
    // A second call while a menu is open does nothing, so two buttons cannot stack two menus.
    if (OpenMenu()) {
        return;
    }
    if (UIController* controller = UIController::Instance()) {
        controller->CreateMenu(MENU_TEMPLATE);
    }
}

GameLoginMenu* GameLoginMenu::instance() {
    return OpenMenu() ? OpenMenu().Get() : nullptr;
}

void GameLoginMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    // The names are the keys by which the template fills the fields and calls the operation; they
    // have to match the template.
    fields.Add("backedUpOkGameObject", backedUpOkGameObject);
    fields.Add("backedUpWarningGameObject", backedUpWarningGameObject);
    fields.Add("facebookOnlyOkGameObject", facebookOnlyOkGameObject);
    fields.Add("facebookOnlyWarningGameObject", facebookOnlyWarningGameObject);
    fields.Add("backedUpOkLabel", backedUpOkLabel);
    fields.Add("socialPlatformEntry", socialPlatformEntry);
    fields.Add("facebookEntry", facebookEntry);
    fields.Operation("OnCancel", &GameLoginMenu::OnCancel);
}

void GameLoginMenu::OnCreated() {
    // From here until the menu is disabled or destroyed, Create opens no other.
    OpenMenu() = this;
}

// Draws the present state first, then subscribes to what can change it. A subscription added here
// needs its counterpart in OnDisabled.
void GameLoginMenu::OnEnabled() {
    Refresh();
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->linkedUserSuccessfullyEvent.Subscribe(this, &GameLoginMenu::Refresh);
    }
    Subscribe(Platform());
    Subscribe(Facebook());
    if (socialPlatformEntry) {
        socialPlatformEntry->ShowPlatformIcon();
    }
}

// Disabling is the end of this menu: it gives up the slot, drops its subscriptions and has the
// controller destroy it. Opening it again means a new one through Create.
void GameLoginMenu::OnDisabled() {
    // The comparison protects a newer menu: if another has taken the slot by now, this one must
    // not empty it.
    if (OpenMenu().Get() == this) {
        OpenMenu() = nullptr;
    }
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->linkedUserSuccessfullyEvent.Unsubscribe(this, &GameLoginMenu::Refresh);
    }
    Unsubscribe(Platform());
    Unsubscribe(Facebook());
    if (UIController* controller = GetUIController()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

// Covers a menu that is destroyed without having been disabled. After OnDisabled the slot no
// longer holds this menu, and nothing happens.
void GameLoginMenu::OnDestroyed() {
    if (OpenMenu().Get() == this) {
        OpenMenu() = nullptr;
    }
}

// A sign-out, here or in the settings, leaves the town linked: its line then says so, with the way back in.
void GameLoginMenu::Subscribe(SocialPlatformManager* manager) {
    if (manager) {
        manager->authenticatedEvent.Subscribe(this, &GameLoginMenu::OnAuthenticated);
        manager->LogoutEvent.Subscribe(this, &GameLoginMenu::Refresh);
    }
}

void GameLoginMenu::Unsubscribe(SocialPlatformManager* manager) {
    if (manager) {
        manager->authenticatedEvent.Unsubscribe(this, &GameLoginMenu::OnAuthenticated);
        manager->LogoutEvent.Unsubscribe(this, &GameLoginMenu::Refresh);
    }
}

// A failed log-in changes nothing that the menu shows.
void GameLoginMenu::OnAuthenticated(bool success) {
    if (success) {
        Refresh();
    }
}

// Deactivating is enough, as OnDisabled does the cleaning up.
void GameLoginMenu::OnCancel() {
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}

void GameLoginMenu::Refresh() {
    const AccountManager* accounts = AccountManager::instance();
    // Without an account manager the town counts as not backed up, so the warning shows instead of
    // a false assurance.
    const bool backedUp = accounts && accounts->IsAccountBackedUp();
    SetShown(backedUpOkGameObject, backedUp);
    SetShown(backedUpWarningGameObject, !backedUp);
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // A town on the network whose player has logged out of it is offered the connect again: his friends there are
    // not his friends here until he logs in.
    const bool onFacebook = player && player->facebookId && FacebookAccess::IsSessionValid();
    SetShown(facebookOnlyOkGameObject, onFacebook);
    SetShown(facebookOnlyWarningGameObject, !onFacebook);
    if (backedUpOkLabel) {
        // The replacement is set before the text is fetched, because Get is what puts it into the
        // sentence. A service without a name leaves the place empty.
        Utils::LocalizationUtils::SetTempReplacementText(
            "socialPlatform", Utils::SocialPlatformNameUtils::GetPlatformName(BackupService(player)).value_or(""));
        backedUpOkLabel->SetText(Utils::LocalizationUtils::Get("GameLoginLabel1_OK"));
    }
    // The entries do not listen to log-ins themselves; this call and the next are how they learn
    // of them.
    if (socialPlatformEntry) {
        socialPlatformEntry->RefreshContent();
    }
    if (facebookEntry) {
        facebookEntry->RefreshContent();
    }
}

// ---- Its entries

void GameLoginMenuSocialPlatformBaseEntry::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("label", label);
    fields.Add("serviceLabel", serviceLabel);
    fields.Add("userBadge", userBadge);
}

void GameLoginMenuSocialPlatformBaseEntry::ShowService(const SocialPlatformManager* platform) {
    if (!serviceLabel) {
        return;
    }
    const std::optional<std::string> name = Utils::SocialPlatformNameUtils::GetPlatformName(platform);
    // Set both ways, so that a caption hidden for lack of a name comes back when there is one.
    serviceLabel->Object()->SetActive(name.has_value());
    if (name) {
        // The name is written to stand inside a sentence ("saved with the game services"); a caption starts with a
        // capital.
        serviceLabel->SetPlainText(Utils::StringUtils::CapitalizeFirst(*name));
    }
}

// No name means not linked, while an empty name means linked with the name unknown. No name gives
// the not-backed-up text whatever signedIn says; "Player1" signed out gives the signed-out text;
// an empty name signed in gives the connected text; "Player1" signed in gives the backed-up text
// with the name. The order of the tests matters, since the absence of a name has to be settled
// before it is read.
void GameLoginMenuSocialPlatformBaseEntry::ShowName(const std::optional<std::string>& name, bool signedIn) {
    if (!label) {
        return;
    }
    if (!name) {
        label->SetText(Utils::LocalizationUtils::Get("GameLoginNotBackedUpLabel"));
    } else if (!signedIn) {
        label->SetText(Utils::LocalizationUtils::Get("GameLoginSignedOutLabel"));
    } else if (name->empty()) {
        label->SetText(Utils::LocalizationUtils::Get("GameLoginConnectedLabel"));
    } else {
        Utils::LocalizationUtils::SetTempReplacementText("playerName", *name);
        label->SetText(Utils::LocalizationUtils::Get("GameLoginBackedUpLabel"));
    }
}

// Differs from ShowName only when signed in with a known name: the text then says that the town is
// saved with that player, not that the phone is connected as him. The name is a plain string, so
// this never gives the not-backed-up text.
void GameLoginMenuSocialPlatformBaseEntry::ShowStoredName(const std::string& name, bool signedIn) {
    if (!label || !signedIn || name.empty()) {
        ShowName(name, signedIn);
        return;
    }
    Utils::LocalizationUtils::SetTempReplacementText("playerName", name);
    label->SetText(Utils::LocalizationUtils::Get("GameLoginSavedWithLabel"));
}

void GameLoginMenuSocialPlatformBaseEntry::ShowPortrait(GameUser* user) {
    if (!userBadge) {
        return;
    }
    // The badge's picture sits in a frame of its own, which goes with it.
    SceneObject* frame = userBadge->Object()->Parent() ? userBadge->Object()->Parent() : userBadge->Object();
    // Without a user the frame is hidden and the badge keeps whoever it showed last; it is given a
    // user only when there is one to show.
    frame->SetActive(user != nullptr);
    if (user) {
        userBadge->SetGameUser(user);
    }
}

void GameLoginMenuSocialPlatformEntry::DeclareFields(Fields& fields) {
    // The base declares the label, caption and badge that both entries share.
    GameLoginMenuSocialPlatformBaseEntry::DeclareFields(fields);
    fields.Add("gameCenterIcon", gameCenterIcon);
    fields.Add("googlePlayIcon", googlePlayIcon);
}

// Shows at most one icon: with neither service, or without a manager, both are hidden.
void GameLoginMenuSocialPlatformEntry::ShowPlatformIcon() {
    SetShown(googlePlayIcon, IsGooglePlay(Platform()));
    SetShown(gameCenterIcon, IsGameCenter(Platform()));
}

// Goes from the strongest case to the weakest: signed in as the town's own user, then linked by a
// stored id, then not linked. The first takes name and portrait from the platform's live user, the
// second has only the name stored with the town.
void GameLoginMenuSocialPlatformEntry::RefreshContent() {
    const AccountManager* accounts = AccountManager::instance();
    SocialPlatformManager* platform = Platform();
    ShowService(platform);
    if (accounts && platform && accounts->IsSocialPlatformLoggedInAndLinked()) {
        // A missing name becomes an empty one, since no name at all would read as not backed up.
        ShowName(platform->localGameUser->name.value_or(""), true);
        ShowPortrait(platform->localGameUser.Get());
        return;
    }
    // In the remaining cases the user signed in on this phone, if there is one, is not known to be
    // the town's, so his face is not shown.
    ShowPortrait(nullptr);
    // Signed out, the line says so; signed in to another login, it names the town's own by the name stored with it,
    // as the one the town is saved with: the phone is not connected as him.
    const bool signedIn = accounts && accounts->IsSocialPlatformLoggedInAndReady();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // Only the id of the service this phone runs counts. A town with a Game Center id alone,
    // opened on Google Play, falls through to the last case and reads as not backed up here.
    if (player && IsGooglePlay(platform) && IsSet(player->googleId)) {
        ShowStoredName(player->googleName.value_or(""), signedIn);
    } else if (player && IsGameCenter(platform) && IsSet(player->gameCenterId)) {
        ShowStoredName(player->gameCenterName.value_or(""), signedIn);
    } else {
        ShowName(std::nullopt, signedIn);
    }
}

// Unsubscribes before letting go, so that a loader from an earlier redraw cannot change the
// portrait later.
void GameLoginMenuFacebookEntry::DropLoader() {
    if (facebookGameUserLoader) {
        facebookGameUserLoader->UsersLoadedEvent.Unsubscribe(this, &GameLoginMenuFacebookEntry::OnUsersLoaded);
        facebookGameUserLoader = nullptr;
    }
}

// Looks for a portrait in three places: the picture cache, then the network's logged-in user, then
// a load from the cache's loader that ends in OnUsersLoaded.
void GameLoginMenuFacebookEntry::RefreshContent() {
    // A redraw can come while a load is still under way. Dropping the old loader first leaves at
    // most one that this entry listens to.
    StopAllTasks();
    DropLoader();
    ShowService(Facebook());
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player || !IsSet(player->facebookId)) {
        ShowPortrait(nullptr);
        // The flag has no effect here, because a missing name is tested before it.
        ShowName(std::nullopt, true);
        return;
    }
    // The picture cache knows a face, not always its name; the network's own user, while logged in as the town's,
    // knows both.
    const bool signedIn = FacebookAccess::IsSessionValid();
    FacebookSocialPlatformManager* facebook = Facebook();
    const bool ready = facebook && facebook->ready();
    // The name is taken only when the logged-in user is the town's own; for another login it stays
    // empty, and the line then names nobody. The test of ready comes first because it guards the
    // reading of localGameUser.
    const std::string ownName =
        ready && facebook->localGameUser->uid == *player->facebookId ? facebook->localGameUser->name.value_or("") : "";
    FacebookPictureGameUserCache* cache = FacebookPictureGameUserCache::instance();
    if (GameUser* cached = cache ? cache->GetGameUser(*player->facebookId) : nullptr) {
        ShowPortrait(cached);
        // The cached name goes first, and the network's own fills in when the cache has just a
        // picture.
        ShowName(IsSet(cached->name) ? *cached->name : ownName, signedIn);
        return;
    }
    if (ready) {
        ShowPortrait(facebook->localGameUser.Get());
        ShowName(ownName, signedIn);
        return;
    }
    // Until the picture comes, the line says what is known already.
    ShowName("", signedIn);
    if (GameUserLoader* loader = cache ? cache->LoadGameUser(*player->facebookId) : nullptr) {
        facebookGameUserLoader = loader;
        loader->UsersLoadedEvent.Subscribe(this, &GameLoginMenuFacebookEntry::OnUsersLoaded);
    }
}

// Changes only the portrait; the line of text stays as RefreshContent left it. When none of the
// loaded users has the town's id, the portrait is hidden.
void GameLoginMenuFacebookEntry::OnUsersLoaded(bool /*success*/, GameUserLoader* /*loader*/,
                                               std::vector<Ptr<GameUser>> users) {
    // One answer is all this entry waits for, so the loader is let go before the result is used.
    DropLoader();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    GameUser* found = nullptr;
    for (GameUser* user : users) {
        if (player && user && user->uid == player->facebookId) {
            found = user;
        }
    }
    ShowPortrait(found);
}

// ---- The game services' entries

void GameCenterSetting::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("gameCenterLoggedInButton", gameCenterLoggedInButton);
    fields.Add("gameCenterLoginButton", gameCenterLoginButton);
}

// On a phone with another service the whole setting hides itself and subscribes to nothing.
void GameCenterSetting::OnEnabled() {
    if (!IsGameCenter(Platform())) {
        Object()->SetActive(false);
        return;
    }
    if (SocialPlatformManager* platform = Platform()) {
        platform->authenticatedEvent.Subscribe(this, &GameCenterSetting::OnAuthenticated);
    }
    Refresh();
}

void GameCenterSetting::OnDisabled() {
    if (SocialPlatformManager* platform = Platform()) {
        platform->authenticatedEvent.Unsubscribe(this, &GameCenterSetting::OnAuthenticated);
    }
}

void GameCenterSetting::OnPauseChanged(bool paused) {
    if (!paused) {
        // The player may have signed in or out outside the game while it was paused, so the
        // buttons are set anew on return.
        Refresh();
    }
}

// Shows one of the two buttons, by whether the platform is ready. A missing platform counts as
// signed out.
void GameCenterSetting::Refresh() {
    const SocialPlatformManager* platform = Platform();
    const bool signedIn = platform && platform->ready();
    SetShown(gameCenterLoggedInButton, signedIn);
    SetShown(gameCenterLoginButton, !signedIn);
}

void GameLoginGameCenterSetting::DeclareFields(Fields& fields) {
    GameCenterSetting::DeclareFields(fields);
    fields.Add("syncButton", syncButton);
}

// One of three buttons shows: the logged-in one when the login is the town's own, the sync one
// when the login belongs to another user, and the log-in one otherwise.
void GameLoginGameCenterSetting::Refresh() {
    const AccountManager* accounts = AccountManager::instance();
    if (accounts && accounts->IsSocialPlatformLoggedInAndLinked()) {
        SetShown(gameCenterLoggedInButton, true);
        SetShown(gameCenterLoginButton, false);
        SetShown(syncButton, false);
        return;
    }
    SetShown(gameCenterLoggedInButton, false);
    // A login that is linked to no town is ruled out first: it gets the log-in button, as does the
    // case without an account manager. Syncing is offered only when the login is tied to a
    // different user.
    const bool wrongUser = accounts && !accounts->IsSocialPlatformLoggedInAndNotLinked() &&
                           accounts->IsSocialPlatformLoggedInAndLinkedToWrongUser();
    SetShown(syncButton, wrongUser);
    SetShown(gameCenterLoginButton, !wrongUser);
}

void GooglePlaySetting::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("googlePlayLoginButton", googlePlayLoginButton);
    fields.Add("googlePlayLoggedInButton", googlePlayLoggedInButton);
}

void GooglePlaySetting::OnEnabled() {
    RefreshButtons();
    if (SocialPlatformManager* platform = Platform()) {
        // Unlike the menu's OnAuthenticated this also runs after a failed log-in; the buttons
        // follow the platform's state and not the event's result.
        platform->authenticatedEvent.Subscribe(this, &GooglePlaySetting::RefreshButtons);
        platform->LogoutEvent.Subscribe(this, &GooglePlaySetting::RefreshButtons);
    }
}

void GooglePlaySetting::OnDisabled() {
    if (SocialPlatformManager* platform = Platform()) {
        platform->authenticatedEvent.Unsubscribe(this, &GooglePlaySetting::RefreshButtons);
        platform->LogoutEvent.Unsubscribe(this, &GooglePlaySetting::RefreshButtons);
    }
}

// As with Game Center, the sign-in may have changed while the game was paused.
void GooglePlaySetting::OnPauseChanged(bool paused) {
    if (!paused) {
        RefreshButtons();
    }
}

void GooglePlaySetting::RefreshButtons() {
    const SocialPlatformManager* platform = Platform();
    // The test for Google Play also rules out null, so ready is not called without a manager. With
    // another service the log-in button shows.
    const bool signedIn = IsGooglePlay(platform) && platform->ready();
    SetShown(googlePlayLoggedInButton, signedIn);
    SetShown(googlePlayLoginButton, !signedIn);
}

// Hides the button without asking the platform, for the moment after a sign-out when its state may
// not have caught up.
void GooglePlaySetting::HideLoggedInButton() {
    SetShown(googlePlayLoggedInButton, false);
}

void GooglePlaySetting::ShowLoginWhenReady() {
    StartTask(RefreshLater());
}

// Waits half a second and then sets the buttons by the platform's state at that time. If the
// sign-out has not gone through by then, the logged-in button comes back.
Task GooglePlaySetting::RefreshLater() {
    co_await Seconds(kGooglePlayRefreshDelay);
    RefreshButtons();
}

void GameLoginGooglePlaySetting::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("loggedInContent", loggedInContent);
    fields.Add("logoutButton", logoutButton);
}

// Linking, logging in and logging out can each change which content fits, so the setting listens
// to all three events.
void GameLoginGooglePlaySetting::OnEnabled() {
    Refresh();
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->linkedUserSuccessfullyEvent.Subscribe(this, &GameLoginGooglePlaySetting::Refresh);
    }
    if (SocialPlatformManager* platform = Platform()) {
        platform->authenticatedEvent.Subscribe(this, &GameLoginGooglePlaySetting::Refresh);
        platform->LogoutEvent.Subscribe(this, &GameLoginGooglePlaySetting::Refresh);
    }
}

void GameLoginGooglePlaySetting::OnDisabled() {
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->linkedUserSuccessfullyEvent.Unsubscribe(this, &GameLoginGooglePlaySetting::Refresh);
    }
    if (SocialPlatformManager* platform = Platform()) {
        platform->authenticatedEvent.Unsubscribe(this, &GameLoginGooglePlaySetting::Refresh);
        platform->LogoutEvent.Unsubscribe(this, &GameLoginGooglePlaySetting::Refresh);
    }
}

void GameLoginGooglePlaySetting::Refresh() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const SocialPlatformManager* platform = Platform();
    // Signed out, a linked town is offered the sign-in: there is nothing to sign out of.
    const bool linked = player && FriendManager::Instance().GetPlatformId(player) && platform && platform->ready();
    // The two are opposites. The sign-out shows only when the town has a platform id and the
    // platform is ready; with just one of these, the other content shows.
    SetShown(loggedInContent, !linked);
    SetShown(logoutButton, linked);
}

void GameLoginSetting::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("backedUpButton", backedUpButton);
    fields.Add("notBackedUpButton", notBackedUpButton);
    fields.Operation("OnClick", &GameLoginSetting::OnClick);
}

// Draws the setting for the first time and opens the way for OnEnabled to do so later.
void GameLoginSetting::OnStarted() {
    isStarted = true;
    Refresh();
}

void GameLoginSetting::OnEnabled() {
    // An enabling before the start is left to OnStarted; later ones redraw, since the backup may
    // have changed while the setting was hidden.
    if (isStarted) {
        Refresh();
    }
}

// Asks the account manager the same question as the log-in menu does, so button and menu agree.
void GameLoginSetting::Refresh() {
    const AccountManager* accounts = AccountManager::instance();
    const bool backedUp = accounts && accounts->IsAccountBackedUp();
    SetShown(backedUpButton, backedUp);
    SetShown(notBackedUpButton, !backedUp);
}

void GameLoginSetting::OnClick() {
    // The menu that holds this button is closed before the log-in menu opens, so the two do not
    // lie on top of each other.
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
    GameLoginMenu::Create();
}

void SocialPlatformSyncAccountButton::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Operation("OnClick", &SocialPlatformSyncAccountButton::OnClick);
}

void SocialPlatformSyncAccountButton::OnClick() {
    // The button decides nothing itself: whether and how to sync is up to the account manager.
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->TrySyncWithSocialPlatform();
    }
}

void ConfirmGooglePlayLogoutButton::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Operation("OnClick", &ConfirmGooglePlayLogoutButton::OnClick);
}

// Only asks; the session stays as it is until OnAnswer gets a yes.
void ConfirmGooglePlayLogoutButton::OnClick() {
    Menus::confirmMenu->Show(Utils::LocalizationUtils::Get("GooglePlayLogoutConfirmation"),
                             Bind(this, &ConfirmGooglePlayLogoutButton::OnAnswer));
}

void ConfirmGooglePlayLogoutButton::OnAnswer(bool confirmed) {
    if (!confirmed) {
        return;
    }
    // The sign-out does not depend on the setting found below: a button that stands outside a
    // GooglePlaySetting still signs out, without changing any buttons.
    GooglePlayGameServicesAccess::SignOut();
    if (GooglePlaySetting* setting = Object()->GetInParents<GooglePlaySetting>()) {
        // The logged-in button goes at once, and the log-in button follows with the delayed
        // refresh. In between neither may show, which keeps the player from tapping either during
        // the sign-out.
        setting->HideLoggedInButton();
        setting->ShowLoginWhenReady();
    }
}

// ---- The connect widget

void ConnectToFacebookWidget::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("loginPanel", loginPanel);
    fields.Add("loadingPanel", loadingPanel);
}

void ConnectToFacebookWidget::OnStarted() {
    // Inactive children are searched too, as the button may sit in a panel that is hidden at the
    // start. A button not found here would have no widget, and its clicks would do nothing.
    connectButton = Object()->GetInChildren<ConnectToFacebookButton>(Inactive::Include);
    if (connectButton) {
        connectButton->facebookWidget = this;
    }
}

void ConnectToFacebookWidget::OnEnabled() {
    FacebookAccess::loginEvent().Subscribe(this, &ConnectToFacebookWidget::OnLogin);
    // The widget may have been disabled while loading, so each enabling begins at the log-in
    // panel.
    ShowLoginPanel();
}

void ConnectToFacebookWidget::OnDisabled() {
    FacebookAccess::loginEvent().Unsubscribe(this, &ConnectToFacebookWidget::OnLogin);
}

void ConnectToFacebookWidget::ShowLoginPanel() {
    SetShown(loginPanel, true);
    SetShown(loadingPanel, false);
}

// Starts one attempt. Listeners and the account manager are told before the permissions are
// requested, so they know of the attempt by the time it can end. The loading panel then stays
// until OnLogin reports a failure or the widget is hidden.
void ConnectToFacebookWidget::Connect(const std::vector<FacebookPermissionType>& permissions) {
    loginStartEvent.Fire();
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->CheckForFacebookLogin();
    }
    FacebookAccess::EnsureReadPermissions(permissions);
    SetShown(loginPanel, false);
    SetShown(loadingPanel, true);
}

// A success hides the whole widget, and a failure brings the log-in panel back for another try.
void ConnectToFacebookWidget::OnLogin(bool isLoggedIn) {
    FacebookAccess::loginEvent().Unsubscribe(this, &ConnectToFacebookWidget::OnLogin);
    if (isLoggedIn) {
        Object()->SetActive(false);
        return;
    }
    // Listens again after a failure; otherwise the result of the next attempt would go unheard and
    // the loading panel would stay.
    FacebookAccess::loginEvent().Subscribe(this, &ConnectToFacebookWidget::OnLogin);
    ShowLoginPanel();
}

void ConnectToFacebookButton::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Operation("OnClick", &ConnectToFacebookButton::OnClick);
}

void ConnectToFacebookButton::OnClick() {
    // Set by the widget when it starts; until then a click does nothing.
    if (facebookWidget) {
        facebookWidget->Connect(kRequiredReadPermissions);
    }
}
