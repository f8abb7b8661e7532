/*
 * Watches the player's log-ins to Facebook, the phone's game platform and Apple, and ties each to
 * the account. Nothing starts until the user manager is ready; each provider is then subscribed
 * to, and handled at once if it has already concluded. From there the providers take the same
 * path: compare the log-in with the player's stored id, ask the server who owns it, then offer a
 * switch, link it or offer a new game. Facebook and the game platform share
 * isFindingLinkedAccount, so one does not look up while the other waits. Facebook's steps also
 * raise the finished state that ends the log-in flow.
 */
#include "game/accounts/AccountManager.h"
#include "game/accounts/AccountSteps.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/accounts/GameLoginDescription.h"
#include "game/accounts/menus/SwitchAccountMenus.h"
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesAccess.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/providers/AnalyticsManager.h"
#include "game/analytics/providers/AttributionManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/AccountService.h"
#include "game/server/login/LoginNodes.h"
#include "game/server/login/UserManager.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerManager.h"
#include "game/social/friends/FriendManager.h"

namespace {

/// Kept across the reload that a switch causes.
struct PendingAnalytics {
    Ptr<AnalyticsEvent> event;
};

// A single slot that belongs to the run and not to the manager, so it is still filled when the
// next scene's manager starts.
Ptr<AnalyticsEvent>& PendingEvent() {
    return PerRun<PendingAnalytics>().event;
}

}  // namespace

using namespace AccountSteps;

// ---- Life

void AccountManager::OnCreated() {
    RegisterInstance();
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    // Someone else's base may be on view, and their id must not be reported as this user's.
    if (viewed && viewed->IsLocal()) {
        SetAnalyticsUserId();
    }
}

void AccountManager::OnStarted() {
    // The exchange empties the slot before sending, so the event goes out once and not again at
    // the next reload.
    if (Ptr<AnalyticsEvent> pending = std::exchange(PendingEvent(), nullptr)) {
        pending->Send();
    }
    UserManager* users = UserManager::Instance();
    if (!users) {
        return;
    }
    // A manager that is already ready may not raise its event again, so the handler is called
    // directly.
    if (users->IsReady()) {
        OnUserManagerReady();
    } else {
        users->readyEvent.Subscribe(this, &AccountManager::OnUserManagerReady);
    }
}

void AccountManager::OnDestroyed() {
    if (UserManager* users = UserManager::Instance()) {
        users->readyEvent.Unsubscribe(this, &AccountManager::OnUserManagerReady);
    }
    // The managers subscribed to were remembered, because asking the controller now could give
    // another one or none. Facebook's handler may have been removed already by
    // OnFacebookAuthenticated, which leaves this pointer set, so removing it twice has to be
    // allowed.
    if (subscribedFacebook) {
        subscribedFacebook->authenticatedEvent.Unsubscribe(this, &AccountManager::OnFacebookAuthenticated);
    }
    if (subscribedPlatform) {
        subscribedPlatform->authenticatedEvent.Unsubscribe(this, &AccountManager::OnSocialPlatformAuthenticated);
    }
    if (subscribedApple) {
        subscribedApple->authenticatedEvent.Unsubscribe(this, &AccountManager::OnAppleSignInAuthenticated);
    }
    RemoveInstance();
}

void AccountManager::OnUserManagerReady() {
    if (UserManager* users = UserManager::Instance()) {
        // Makes this run once, since a second run would subscribe to the providers again.
        users->readyEvent.Unsubscribe(this, &AccountManager::OnUserManagerReady);
    }
    // Facebook comes first. If its lookup is still waiting when the platform is handled below, the
    // platform's lookup is refused, and the Facebook check it falls back to stops at the same
    // flag.
    if (FacebookSocialPlatformManager* facebook = FacebookManager()) {
        subscribedFacebook = facebook;
        facebook->authenticatedEvent.Subscribe(this, &AccountManager::OnFacebookAuthenticated);
        if (facebook->ready()) {
            CheckForFacebookLogin();
        }
    }
    if (SocialPlatformManager* platform = Platform()) {
        subscribedPlatform = platform;
        platform->authenticatedEvent.Subscribe(this, &AccountManager::OnSocialPlatformAuthenticated);
        // Concluded does not mean logged in. The handler tests for that itself and goes on to
        // Facebook if there is no log-in.
        if (platform->finishedAuthenticating()) {
            OnSocialPlatformAuthenticated();
        }
    }
    if (AppleSignInSocialPlatformManager* apple = AppleManager()) {
        subscribedApple = apple;
        apple->authenticatedEvent.Subscribe(this, &AccountManager::OnAppleSignInAuthenticated);
        if (apple->finishedAuthenticating()) {
            CheckForAppleSignInLogin();
        }
    }
}

void AccountManager::SetFinished(bool value) {
    // The event marks the change from unfinished to finished, so setting true twice fires it once.
    // The field is written first, so that listeners already read the new value.
    const bool raises = value && !finished;
    finished = value;
    if (raises) {
        finishedEvent.Fire();
    }
}

// ---- Queries

SocialPlatformManager* AccountManager::Platform() {
    MainController* controller = MainController::Instance();
    // Null while there is no controller, which is why callers test the result or pass it to
    // helpers that accept null.
    return controller ? controller->GetSocialPlatformManager() : nullptr;
}

FacebookSocialPlatformManager* AccountManager::FacebookManager() {
    MainController* controller = MainController::Instance();
    return controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
}

AppleSignInSocialPlatformManager* AccountManager::AppleManager() {
    MainController* controller = MainController::Instance();
    return controller ? controller->GetAppleSignInSocialPlatformManager() : nullptr;
}

bool AccountManager::IsGooglePlay(const SocialPlatformManager* manager) {
    // A cast of null gives null, so these tests answer false for a missing manager and callers
    // need not check first.
    return dynamic_cast<const GooglePlayGameServicesSocialPlatformManager*>(manager) != nullptr;
}

bool AccountManager::IsGameCenter(const SocialPlatformManager* manager) {
    return dynamic_cast<const GameCenterSocialPlatformManager*>(manager) != nullptr;
}

bool AccountManager::IsLinkingPlatform(const SocialPlatformManager* manager) {
    return IsGameCenter(manager) || IsGooglePlay(manager);
}

bool AccountManager::IsSwitchMenuShowing() {
    return SwitchAccountMenuBase::isDisplaying;
}

GameLoginDescription* AccountManager::GetGameLoginDescription() const {
    // A failed search is not remembered, so it is tried again at the next call until the
    // description is found.
    if (!gameLoginDescription) {
        gameLoginDescription = DescriptionDatabase::FindDescription<GameLoginDescription>();
    }
    return gameLoginDescription.Get();
}

bool AccountManager::IsAccountBackedUp() const {
    const LocalPlayer* player = Player();
    // It is the presence of an id that counts. One link of any kind is enough.
    return player && (player->facebookId || player->gameCenterId || player->googleId || player->appleSignInId);
}

bool AccountManager::IsFacebookLoggedInAndNotLinked() const {
    const LocalPlayer* player = Player();
    return FacebookAccess::IsSessionValid() && player && !player->facebookId;
}

bool AccountManager::IsFacebookLoggedInAndLinked() const {
    const LocalPlayer* player = Player();
    if (!FacebookAccess::IsSessionValid() || !player || !player->facebookId) {
        return false;
    }
    const Ptr<FacebookLoginNode> login = FacebookAccess::GetLogin();
    // Compares the session's user with the stored id, so a session for another Facebook user does
    // not count as linked.
    return login && login->user_id == player->facebookId;
}

bool AccountManager::IsFacebookLoggedInAndLinkedToWrongUser() const {
    const LocalPlayer* player = Player();
    if (!FacebookAccess::IsSessionValid() || !player) {
        return false;
    }
    const Ptr<FacebookLoginNode> login = FacebookAccess::GetLogin();
    // Broader than its name: a session without a log-in record and a player without any Facebook
    // id count as well. Callers that treat an unlinked player differently must therefore test
    // IsFacebookLoggedInAndNotLinked first.
    return !login || !player->facebookId || login->user_id != player->facebookId;
}

bool AccountManager::IsSocialPlatformLoggedInAndReady() const {
    const SocialPlatformManager* platform = Platform();
    // A ready platform can still lack a user id, and without one there is nothing to compare or
    // link.
    return platform && platform->ready() && !LocalUid(platform).empty();
}

bool AccountManager::IsSocialPlatformLoggedInAndNotLinked() const {
    return IsSocialPlatformLoggedInAndReady() && Player() && !FriendManager::Instance().GetPlatformId(Player());
}

bool AccountManager::IsSocialPlatformLoggedInAndLinked() const {
    if (!IsSocialPlatformLoggedInAndReady() || !Player()) {
        return false;
    }
    return FriendManager::Instance().GetPlatformId(Player()) == LocalUid(Platform());
}

bool AccountManager::IsSocialPlatformLoggedInAndLinkedToWrongUser() const {
    if (!IsSocialPlatformLoggedInAndReady() || !Player()) {
        return false;
    }
    // A player with no platform id differs from the log-in too, so this is also true for an
    // unlinked account. The not-linked test has to come first.
    return FriendManager::Instance().GetPlatformId(Player()) != LocalUid(Platform());
}

bool AccountManager::IsAppleSignInLoggedInAndNotLinked() const {
    const AppleSignInSocialPlatformManager* apple = AppleManager();
    return apple && apple->ready() && Player() && !Player()->appleSignInId;
}

bool AccountManager::IsAppleSignInLoggedInAndLinkedToWrongUser() const {
    const AppleSignInSocialPlatformManager* apple = AppleManager();
    // True for a missing id as well, as with the other two providers.
    return apple && apple->ready() && Player() && Player()->appleSignInId != apple->userInfo.userId;
}

bool AccountManager::IsLinkingSatisfiedByPlayerLevel() const {
    LocalPlayer* player = Player();
    const GameLoginDescription* description = GetGameLoginDescription();
    // Without a description the minimum is 0. The level itself is enough: at a minimum of 5, a
    // player at level 5 may link.
    const int minimum = description ? description->minLinkAccountLevel : 0;
    return player && player->LevelNumber() >= minimum;
}

// ---- The social network

void AccountManager::CheckForFacebookLogin() {
    FacebookSocialPlatformManager* facebook = FacebookManager();
    if (!facebook) {
        return;
    }
    // This can be called several times in a scene, so the old subscription goes first and the
    // handler is not registered twice.
    facebook->authenticatedEvent.Unsubscribe(this, &AccountManager::OnFacebookAuthenticated);
    subscribedFacebook = facebook;
    if (facebook->ready()) {
        // Called directly, because a manager that is ready may not raise the event again.
        OnFacebookAuthenticated();
        return;
    }
    facebook->authenticatedEvent.Subscribe(this, &AccountManager::OnFacebookAuthenticated);
    // Without a session the manager has already concluded, and will not authenticate again in this scene: waiting
    // would keep the log-in pop-ups back for good.
    if (facebook->finishedAuthenticating()) {
        SetFinished(true);
    }
}

void AccountManager::OnFacebookAuthenticated() {
    FacebookSocialPlatformManager* facebook = FacebookManager();
    if (facebook) {
        // One authentication is handled for each subscription. CheckForFacebookLogin subscribes
        // again when it has to wait.
        facebook->authenticatedEvent.Unsubscribe(this, &AccountManager::OnFacebookAuthenticated);
    }
    // The second test covers a player linked to a different Facebook user. A log-in that already
    // matches needs no lookup and finishes the flow below.
    const bool wantsLookup = IsFacebookLoggedInAndNotLinked() || IsFacebookLoggedInAndLinkedToWrongUser();
    if (facebook && facebook->ready() && ServerAccess::IsLoggedIn() && wantsLookup) {
        TryFindFacebookLinkedAccount();
    } else {
        SetFinished(true);
    }
}

void AccountManager::TryFindFacebookLinkedAccount() {
    if (isFindingLinkedAccount || IsSwitchMenuShowing()) {
        return;
    }
    const Ptr<FacebookLoginNode> login = FacebookAccess::GetLogin();
    // A session without a usable token cannot prove who the player is to the server, so it is
    // ended instead of being sent.
    if (!HasToken(login.Get())) {
        LogoutFacebook();
        return;
    }
    // Raised before the request and lowered first thing in the answer's handler, which keeps a
    // platform lookup from starting in between.
    isFindingLinkedAccount = true;
    Service().FindFacebookLinkedAccount(*login, Bind(this, &AccountManager::OnFindFacebookLinkedAccount));
}

void AccountManager::OnFindFacebookLinkedAccount(OtherAccountResponseNode* answer) {
    isFindingLinkedAccount = false;
    // With no link left to make, the flow can end now. For a log-in that gets linked below,
    // LinkAccountFacebook ends it when the server has replied.
    if (!IsFacebookLoggedInAndNotLinked()) {
        SetFinished(true);
    }
    if (!answer || answer->error) {
        LogoutFacebook();
        return;
    }
    // The player may have logged out while the answer was on its way.
    if (!FacebookAccess::IsSessionValid()) {
        return;
    }
    if (answer->other) {
        SwitchAccountMenu::Create(FacebookManager(), *answer);
    } else if (IsFacebookLoggedInAndNotLinked()) {
        LinkAccountFacebook();
    } else if (IsFacebookLoggedInAndLinkedToWrongUser()) {
        NewGameMenu::Create(FacebookManager());
    }
}

void AccountManager::LinkAccountFacebook() {
    const Ptr<FacebookLoginNode> login = FacebookAccess::GetLogin();
    if (!HasToken(login.Get())) {
        LogoutFacebook();
        // Each way out of this method ends the flow, with or without a link, so that whatever
        // waits for it can go on.
        SetFinished(true);
        return;
    }
    Service().LinkAccountFacebook(*login, Bind(this, [this](bool success) {
        if (success) {
            if (LocalPlayer* player = Player()) {
                // Stored before SetAnalyticsUserId, which reports only accounts that have at least
                // one linked id.
                player->facebookId = LocalUid(FacebookManager());
                SetAnalyticsUserId();
                SendAccountLinkedEvent("facebookID", player->facebookId.value_or(""), FacebookAccess::GetUser().Get());
            }
            linkedUserSuccessfullyEvent.Fire();
        } else {
            LogoutFacebook();
        }
        SetFinished(true);
    }));
}

// ---- What every link reports

void AccountManager::SendAccountLinkedEvent(const char* platformParameter, const std::string& platformId,
                                            const FacebookUserNode* facebookUser) {
    // The parameter is given by name and looked up in the enum. An unknown name drops the event,
    // as does a missing player.
    const std::optional<AnalyticsEventParameter> parameter = ParseEnum<AnalyticsEventParameter>(platformParameter);
    if (!Player() || !parameter) {
        return;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::gameAccountLinked, Player(), DeltaDnaVirtualCurrencyType::EARNED);
    event.AddParam(*parameter, platformId);
    AnalyticsEventUtils::AddFacebookUserDemographicParams(event, facebookUser, NowUtc());
    event.Send();
}

// ---- Apple's sign-in

void AccountManager::OnAppleSignInAuthenticated(bool success) {
    // A failed or cancelled sign-in is ignored, and the account stays as it was.
    if (success) {
        CheckForAppleSignInLogin();
    }
}

void AccountManager::CheckForAppleSignInLogin() {
    const AppleSignInSocialPlatformManager* apple = AppleManager();
    // The server must know this player before it can compare accounts. A sign-in that already
    // matches the stored id needs no lookup.
    if (ServerAccess::IsLoggedIn() && apple && apple->ready() &&
        (IsAppleSignInLoggedInAndNotLinked() || IsAppleSignInLoggedInAndLinkedToWrongUser())) {
        TryFindAppleSignInLinkedAccount();
    }
}

void AccountManager::TryFindAppleSignInLinkedAccount() {
    const AppleSignInSocialPlatformManager* apple = AppleManager();
    const Ptr<AppleSignInLoginNode> login = apple ? apple->GetLoginNode() : nullptr;
    // The request needs both an id and a token, so a half-filled log-in ends here without a
    // sign-out.
    if (!login || !login->appleSignInId || login->appleSignInId->empty() || !HasToken(login.Get())) {
        return;
    }
    Service().FindAppleSignInLinkedAccount(*login, Bind(this, &AccountManager::OnFindAppleSignInLinkedAccount));
}

void AccountManager::OnFindAppleSignInLinkedAccount(OtherAccountResponseNode* answer) {
    if (!answer || answer->error) {
        LogoutAppleSignIn();
        return;
    }
    // Fetched again and tested, because the sign-in may have ended during the request.
    AppleSignInSocialPlatformManager* apple = AppleManager();
    if (!apple || !apple->ready()) {
        return;
    }
    if (answer->other) {
        SwitchAccountMenu::Create(apple, *answer);
    } else if (IsAppleSignInLoggedInAndNotLinked()) {
        LinkAccountAppleSignIn();
    } else if (IsAppleSignInLoggedInAndLinkedToWrongUser()) {
        NewGameMenu::Create(apple);
    }
}

void AccountManager::LinkAccountAppleSignIn() {
    const AppleSignInSocialPlatformManager* apple = AppleManager();
    const Ptr<AppleSignInLoginNode> login = apple ? apple->GetLoginNode() : nullptr;
    if (!login) {
        return;
    }
    Service().LinkAccountAppleSignIn(*login, Bind(this, [this](bool success) {
        if (!success) {
            // Signing out drops a log-in that the server refused to link, so it does not linger as
            // an unlinked one.
            LogoutAppleSignIn();
            return;
        }
        const AppleSignInSocialPlatformManager* current = AppleManager();
        // Both are looked up when the reply comes, since either may be gone by then. The id has to
        // be stored before the analytics call below, which looks for a linked id.
        if (LocalPlayer* player = Player(); player && current) {
            player->appleSignInId = current->userInfo.userId;
        }
        SetAnalyticsUserId();
        linkedUserSuccessfullyEvent.Fire();
    }));
}

// ---- Small steps

void AccountManager::LogoutFacebook() {
    FacebookAccess::Logout();
}

void AccountManager::LogoutAppleSignIn() {
    if (AppleSignInSocialPlatformManager* apple = AppleManager()) {
        apple->Logout();
    }
}

void AccountManager::LogoutSocialPlatform() {
    // The one sign-out made is Google Play's, although callers also come here when Game Center is
    // the platform.
    GooglePlayGameServicesAccess::SignOut();
}

void AccountManager::SetAnalyticsUserId() {
    const LocalPlayer* player = Player();
    // Ids are reported only for accounts with a link. An account without one gets its id reported
    // when its first link succeeds.
    if (!player || player->userId.empty() || !IsAccountBackedUp()) {
        return;
    }
    AnalyticsManager::SetUserId(player->userId);
    if (AttributionManager* attribution = AttributionManager::Instance()) {
        attribution->SetUserId(player->userId);
    }
}

void AccountManager::AddPendingAnalyticsEvent(Ptr<AnalyticsEvent> event) {
    // Replaces an event still waiting, so only the latest is sent when the next manager starts.
    PendingEvent() = std::move(event);
}

AnalyticsEvent* AccountManager::PendingAnalyticsEvent() {
    // The slot keeps ownership. The pointer is null when nothing waits, and should not be kept
    // past the next OnStarted or a new pending event.
    return PendingEvent().Get();
}

void AccountManager::ShowLoadingScreen() {
    // Scenes without a loading menu are allowed for, here and when hiding it.
    if (LoadingMenu* loading = Menus::loadingMenu) {
        loading->Show(Utils::LocalizationUtils::Get("Loading..."));
    }
}

void AccountManager::HideLoadingScreen() {
    if (LoadingMenu* loading = Menus::loadingMenu) {
        loading->Hide();
    }
}

void AccountManager::ShowGetAuthenticationTokenFailedDialog() {
    auto error = Make<ServerErrorNode>();
    error->message = "GameLoginUnsuccessfulDialog";
    // The dialog is given the step that hides the loading screen, because after a failed token no
    // answer from the server comes to do it.
    ServerErrorDialogMenu::Create(error, ServerErrorDialogMenu::ERROR_UPDATE,
                                  Bind(this, &AccountManager::HideLoadingScreen),
                                  /*shouldCloseOnExit=*/true, /*disabledDuration=*/0);
}
