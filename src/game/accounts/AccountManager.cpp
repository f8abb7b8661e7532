#include "game/accounts/AccountManager.h"

#include <utility>

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "game/accounts/GameLoginDescription.h"
#include "game/accounts/menus/SwitchAccountMenus.h"
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesAccess.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/dimensions/CustomDimensionDescription.h"
#include "game/analytics/providers/AnalyticsManager.h"
#include "game/analytics/providers/AttributionManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/TradingManager.h"
#include "game/server/login/AccountService.h"
#include "game/server/login/LoginNodes.h"
#include "game/server/login/UserManager.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerManager.h"
#include "game/social/friends/FriendManager.h"

namespace {

Ptr<AnalyticsEvent>& PendingEvent() {
    static Ptr<AnalyticsEvent> pending;
    return pending;
}

AccountServiceInterface& Service() {
    return AccountServiceFactory::GetAccountService();
}

LocalPlayer* Player() {
    return MainController::GetLocalPlayer();
}

bool HasToken(const FacebookLoginNode* login) {
    return login && login->access_token && !login->access_token->empty();
}

bool HasToken(const AppleSignInLoginNode* login) {
    return login && login->idToken && !login->idToken->empty();
}

std::string LocalUid(const SocialPlatformManager* manager) {
    return manager && manager->localGameUser ? manager->localGameUser->uid : "";
}

}  // namespace

// ---- Life

void AccountManager::OnCreated() {
    RegisterInstance();
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (viewed && viewed->IsLocal()) {
        SetAnalyticsUserId();
    }
}

void AccountManager::OnStarted() {
    if (Ptr<AnalyticsEvent> pending = std::exchange(PendingEvent(), nullptr)) {
        pending->Send();
    }
    UserManager* users = UserManager::Instance();
    if (!users) {
        return;
    }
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
        users->readyEvent.Unsubscribe(this, &AccountManager::OnUserManagerReady);
    }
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
    const bool raises = value && !finished;
    finished = value;
    if (raises) {
        finishedEvent.Fire();
    }
}

// ---- Queries

SocialPlatformManager* AccountManager::Platform() {
    MainController* controller = MainController::Instance();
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
    if (!gameLoginDescription) {
        gameLoginDescription = DescriptionDatabase::FindDescription<GameLoginDescription>();
    }
    return gameLoginDescription.Get();
}

bool AccountManager::IsAccountBackedUp() const {
    const LocalPlayer* player = Player();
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
    return login && login->user_id == player->facebookId;
}

bool AccountManager::IsFacebookLoggedInAndLinkedToWrongUser() const {
    const LocalPlayer* player = Player();
    if (!FacebookAccess::IsSessionValid() || !player) {
        return false;
    }
    const Ptr<FacebookLoginNode> login = FacebookAccess::GetLogin();
    return !login || !player->facebookId || login->user_id != player->facebookId;
}

bool AccountManager::IsSocialPlatformLoggedInAndReady() const {
    const SocialPlatformManager* platform = Platform();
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
    return FriendManager::Instance().GetPlatformId(Player()) != LocalUid(Platform());
}

bool AccountManager::IsAppleSignInLoggedInAndNotLinked() const {
    const AppleSignInSocialPlatformManager* apple = AppleManager();
    return apple && apple->ready() && Player() && !Player()->appleSignInId;
}

bool AccountManager::IsAppleSignInLoggedInAndLinkedToWrongUser() const {
    const AppleSignInSocialPlatformManager* apple = AppleManager();
    return apple && apple->ready() && Player() && Player()->appleSignInId != apple->userInfo.userId;
}

bool AccountManager::IsLinkingSatisfiedByPlayerLevel() const {
    LocalPlayer* player = Player();
    const GameLoginDescription* description = GetGameLoginDescription();
    const int minimum = description ? description->minLinkAccountLevel : 0;
    return player && player->LevelNumber() >= minimum;
}

// ---- The social network

void AccountManager::CheckForFacebookLogin() {
    FacebookSocialPlatformManager* facebook = FacebookManager();
    if (!facebook) {
        return;
    }
    facebook->authenticatedEvent.Unsubscribe(this, &AccountManager::OnFacebookAuthenticated);
    subscribedFacebook = facebook;
    if (facebook->ready()) {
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
        facebook->authenticatedEvent.Unsubscribe(this, &AccountManager::OnFacebookAuthenticated);
    }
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
    if (!HasToken(login.Get())) {
        LogoutFacebook();
        return;
    }
    isFindingLinkedAccount = true;
    Service().FindFacebookLinkedAccount(*login, Bind(this, &AccountManager::OnFindFacebookLinkedAccount));
}

void AccountManager::OnFindFacebookLinkedAccount(OtherAccountResponseNode* answer) {
    isFindingLinkedAccount = false;
    if (!IsFacebookLoggedInAndNotLinked()) {
        SetFinished(true);
    }
    if (!answer || answer->error) {
        LogoutFacebook();
        return;
    }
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
        SetFinished(true);
        return;
    }
    Service().LinkAccountFacebook(*login, Bind(this, [this](bool success) {
        if (success) {
            if (LocalPlayer* player = Player()) {
                player->facebookId = LocalUid(FacebookManager());
                SetAnalyticsUserId();
                SendAccountLinkedEvent("facebookID", player->facebookId.value_or(""));
            }
            linkedUserSuccessfullyEvent.Fire();
        } else {
            LogoutFacebook();
        }
        SetFinished(true);
    }));
}

// ---- The game services

void AccountManager::OnSocialPlatformAuthenticated() {
    SocialPlatformManager* platform = Platform();
    bool started = false;
    if (platform && platform->ready()) {
        started = TryFindSocialPlatformLinkedAccount(false, nullptr);
    }
    if (!started) {
        CheckForFacebookLogin();
    }
}

void AccountManager::TrySyncWithSocialPlatform() {
    if (TryFindSocialPlatformLinkedAccount(true, Bind(this, &AccountManager::ShowGetAuthenticationTokenFailedDialog))) {
        ShowLoadingScreen();
    }
}

bool AccountManager::TryFindSocialPlatformLinkedAccount(bool isPlayerInitiated, Action onGetAuthenticationTokenError) {
    if (isFindingLinkedAccount || IsSwitchMenuShowing() || !ServerAccess::IsLoggedIn() ||
        !IsSocialPlatformLoggedInAndReady()) {
        return false;
    }
    SocialPlatformManager* platform = Platform();
    if (!IsSocialPlatformLoggedInAndNotLinked() && !IsSocialPlatformLoggedInAndLinkedToWrongUser()) {
        lastSocialPlatformLoginId = LocalUid(platform);
        return false;
    }
    if (LocalUid(platform) == lastSocialPlatformLoginId && !isPlayerInitiated) {
        return false;
    }
    if (!IsLinkingPlatform(platform)) {
        return false;
    }
    if (LocalUid(platform).empty()) {
        LogoutSocialPlatform();
        return false;
    }
    isFindingLinkedAccount = true;
    const auto onAnswer = Bind(this, [this, isPlayerInitiated](OtherAccountResponseNode* answer) {
        OnFindSocialPlatformLinkedAccount(answer, isPlayerInitiated);
    });
    WithPlatformLogin(
        [onAnswer](const GameCenterLoginNode& login) { Service().FindGameCenterLinkedAccount(login, onAnswer); },
        [onAnswer](const GooglePlayLoginNode& login) { Service().FindGoogleLinkedAccount(login, onAnswer); },
        [this, onError = std::move(onGetAuthenticationTokenError)] {
            isFindingLinkedAccount = false;
            if (onError) {
                onError();
            }
        });
    return true;
}

void AccountManager::WithPlatformLogin(GameCenterStep onGameCenter, GooglePlayStep onGooglePlay, Action onNoLogin) {
    SocialPlatformManager* platform = Platform();
    const auto noLogin = [onNoLogin] {
        if (onNoLogin) {
            onNoLogin();
        }
    };
    if (!IsLinkingPlatform(platform)) {
        noLogin();
        return;
    }
    const bool isGameCenter = IsGameCenter(platform);
    platform->GetAuthenticationToken(Bind(this,
                                          [this, isGameCenter, onGameCenter = std::move(onGameCenter),
                                           onGooglePlay = std::move(onGooglePlay), noLogin](const std::string& token) {
                                              SocialPlatformManager* current = Platform();
                                              if (token.empty() || !current) {
                                                  LogoutSocialPlatform();
                                                  noLogin();
                                                  return;
                                              }
                                              if (!isGameCenter) {
                                                  auto login = Make<GooglePlayLoginNode>();
                                                  login->accessToken = token;
                                                  login->googleId = LocalUid(current);
                                                  login->name = current->localGameUser->name;
                                                  onGooglePlay(*login);
                                                  return;
                                              }
                                              Ptr<GameCenterLoginNode> login;
                                              try {
                                                  login = Utils::JsonNode::Create<GameCenterLoginNode>(token);
                                              } catch (const DataError& error) {
                                                  Log::Warning("The game services' proof of log-in cannot be read: {}",
                                                               error.what());
                                                  noLogin();
                                                  return;
                                              }
                                              login->gameCenterId = LocalUid(current);
                                              login->name = current->localGameUser->name;
                                              onGameCenter(*login);
                                          }),
                                     /*reAuthenticateIfNeeded=*/false);
}

void AccountManager::OnFindSocialPlatformLinkedAccount(OtherAccountResponseNode* answer, bool isPlayerInitiated) {
    isFindingLinkedAccount = false;
    HideLoadingScreen();
    if (!answer || answer->error) {
        LogoutSocialPlatform();
        if (!isPlayerInitiated) {
            CheckForFacebookLogin();
        }
        return;
    }
    SocialPlatformManager* platform = Platform();
    const std::string uid = LocalUid(platform);
    if (answer->other) {
        SwitchAccountMenu::Create(platform, *answer);
    } else if (IsSocialPlatformLoggedInAndNotLinked()) {
        if (isPlayerInitiated) {
            LinkAccountSocialPlatform(false);
        } else {
            if (IsLinkingSatisfiedByPlayerLevel()) {
                LinkAccountSocialPlatform(false);
            }
            // Below the level the social network's check must still run, or the start-up flow never concludes.
            CheckForFacebookLogin();
        }
    } else if (IsSocialPlatformLoggedInAndLinkedToWrongUser()) {
        NewGameMenu::Create(platform);
    }
    lastSocialPlatformLoginId = uid;
}

void AccountManager::LinkAccountSocialPlatform(bool showDialogs) {
    if (!IsSocialPlatformLoggedInAndNotLinked()) {
        return;
    }
    Action onTokenError;
    Action onSuccess;
    if (showDialogs) {
        ShowLoadingScreen();
        onTokenError = Bind(this, &AccountManager::ShowGetAuthenticationTokenFailedDialog);
        onSuccess = [] { BackupSuccessMenu::Create(); };
    }
    const auto onAnswer = Bind(this, [this, onSuccess](bool success) { OnLinkWithSocialPlatform(success, onSuccess); });
    WithPlatformLogin(
        [onAnswer](const GameCenterLoginNode& login) { Service().LinkAccountGameCenter(login, onAnswer); },
        [onAnswer](const GooglePlayLoginNode& login) { Service().LinkAccountGoogle(login, onAnswer); }, onTokenError);
}

void AccountManager::OnLinkWithSocialPlatform(bool success, const Action& onSuccess) {
    HideLoadingScreen();
    if (!success) {
        return;
    }
    SocialPlatformManager* platform = Platform();
    const std::string uid = LocalUid(platform);
    if (Player()) {
        FriendManager::Instance().SetPlatformId(Player(), uid);
    }
    SetAnalyticsUserId();
    SendAccountLinkedEvent(IsGooglePlay(platform) ? "googlePlayID" : "gameCenterID", uid);
    linkedUserSuccessfullyEvent.Fire();
    if (onSuccess) {
        onSuccess();
    }
}

void AccountManager::SendAccountLinkedEvent(const char* platformParameter, const std::string& platformId) {
    const std::optional<AnalyticsEventParameter> parameter = ParseEnum<AnalyticsEventParameter>(platformParameter);
    if (!Player() || !parameter) {
        return;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::gameAccountLinked, Player(), DeltaDnaVirtualCurrencyType::EARNED);
    event.AddParam(*parameter, platformId);
    event.Send();
}

// ---- Apple's sign-in

void AccountManager::OnAppleSignInAuthenticated(bool success) {
    if (success) {
        CheckForAppleSignInLogin();
    }
}

void AccountManager::CheckForAppleSignInLogin() {
    const AppleSignInSocialPlatformManager* apple = AppleManager();
    if (ServerAccess::IsLoggedIn() && apple && apple->ready() &&
        (IsAppleSignInLoggedInAndNotLinked() || IsAppleSignInLoggedInAndLinkedToWrongUser())) {
        TryFindAppleSignInLinkedAccount();
    }
}

void AccountManager::TryFindAppleSignInLinkedAccount() {
    const AppleSignInSocialPlatformManager* apple = AppleManager();
    const Ptr<AppleSignInLoginNode> login = apple ? apple->GetLoginNode() : nullptr;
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
            LogoutAppleSignIn();
            return;
        }
        const AppleSignInSocialPlatformManager* current = AppleManager();
        if (LocalPlayer* player = Player(); player && current) {
            player->appleSignInId = current->userInfo.userId;
        }
        SetAnalyticsUserId();
        linkedUserSuccessfullyEvent.Fire();
    }));
}

// ---- Switching

void AccountManager::SwitchToOtherAccount(SocialPlatformManager* manager, const OtherAccountResponseNode& answer) {
    struct Kind {
        const char* switchParameter;
        const char* restoreParameter;
        const char* platformWord;
        std::string platformId;
    };
    std::optional<Kind> kind;
    if (manager && manager == FacebookManager()) {
        kind = Kind{"facebookIDSwitch", "facebookID", "Facebook", LocalUid(FacebookManager())};
    } else if (manager && manager == AppleManager()) {
        kind = Kind{"appleSignInIDSwitch", "appleSignInID", "AppleSignIn", LocalUid(AppleManager())};
    } else if (IsGooglePlay(manager)) {
        kind = Kind{"googlePlayIDSwitch", "googlePlayID", "GooglePlay", LocalUid(manager)};
    } else if (IsGameCenter(manager)) {
        kind = Kind{"gameCenterIDSwitch", "gameCenterID", "GameCenter", LocalUid(manager)};
    }
    const bool backedUp = IsAccountBackedUp();
    if (kind && Player()) {
        ZarvoAnalyticsEvent switched(AnalyticsEventName::gameAccountSwitch, Player(),
                                     DeltaDnaVirtualCurrencyType::EARNED);
        switched.AddParam(*ParseEnum<AnalyticsEventParameter>(kind->switchParameter), kind->platformId);
        switched.AddParam(AnalyticsEventParameter::loadGamePlatformSwitch, kind->platformWord);
        switched.AddParam(AnalyticsEventParameter::orphaned, backedUp ? "False" : "True");
        switched.AddParam(AnalyticsEventParameter::userIDSwitch, answer.userId.value_or(""));
        switched.Send();

        auto restored = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::gameAccountRestore, Player(),
                                                  DeltaDnaVirtualCurrencyType::EARNED);
        restored->AddParam(*ParseEnum<AnalyticsEventParameter>(kind->restoreParameter), kind->platformId);
        restored->AddParam(AnalyticsEventParameter::loadGamePlatform, kind->platformWord);
        AddPendingAnalyticsEvent(restored);
    }
    if (backedUp) {
        TryCreateUser(manager);
    } else {
        TryDisableAccount(manager);
    }
}

void AccountManager::TryDisableAccount(SocialPlatformManager* manager) {
    const auto onDisabled = [this, manager = Ref<SocialPlatformManager>(manager)] {
        OnDisableAccount(manager ? manager.Get() : nullptr);
    };
    if (manager && manager == FacebookManager()) {
        const Ptr<FacebookLoginNode> login = FacebookAccess::GetLogin();
        if (!HasToken(login.Get())) {
            LogoutFacebook();
            return;
        }
        Service().DisableAccountFacebook(*login, Bind(this, onDisabled));
        return;
    }
    if (manager && manager == AppleManager()) {
        const Ptr<AppleSignInLoginNode> login = AppleManager()->GetLoginNode();
        if (!HasToken(login.Get())) {
            LogoutAppleSignIn();
            return;
        }
        Service().DisableAccountAppleSignIn(*login, Bind(this, onDisabled));
        return;
    }
    if (!IsLinkingPlatform(Platform())) {
        return;
    }
    ShowLoadingScreen();
    const auto disabled = Bind(this, onDisabled);
    WithPlatformLogin(
        [disabled](const GameCenterLoginNode& login) { Service().DisableAccountGameCenter(login, disabled); },
        [disabled](const GooglePlayLoginNode& login) { Service().DisableAccountGoogle(login, disabled); },
        Bind(this, &AccountManager::ShowGetAuthenticationTokenFailedDialog));
}

void AccountManager::OnDisableAccount(SocialPlatformManager* manager) {
    HideLoadingScreen();
    if (TradingManager* market = TradingManager::Instance()) {
        market->InvalidatePlayerCache();
    }
    CustomDimensionDatabase::Instance().ResetCustomDimensions();
    TryCreateUser(manager ? manager : Platform());
}

void AccountManager::TryCreateUser(SocialPlatformManager* manager) {
    const auto onCreated = Bind(this, &AccountManager::OnCreateUser);
    if (manager && manager == FacebookManager()) {
        const Ptr<FacebookLoginNode> login = FacebookAccess::GetLogin();
        if (!HasToken(login.Get())) {
            LogoutFacebook();
            return;
        }
        ServerAccess::LogOut();
        ShowLoadingScreen();
        Service().CreateFacebookUser(*login, onCreated);
        return;
    }
    if (manager && manager == AppleManager()) {
        const Ptr<AppleSignInLoginNode> login = AppleManager()->GetLoginNode();
        if (!HasToken(login.Get())) {
            LogoutAppleSignIn();
            return;
        }
        ServerAccess::LogOut();
        ShowLoadingScreen();
        Service().CreateAppleSignInUser(*login, onCreated);
        return;
    }
    // The proof comes first: a token that cannot be had must not leave the player logged out with nothing sent.
    const auto logOutFirst = [this] {
        const bool facebookLinkedHere = IsFacebookLoggedInAndLinked();
        ServerAccess::LogOut();
        if (facebookLinkedHere) {
            LogoutFacebook();
        }
    };
    if (!IsLinkingPlatform(Platform())) {
        return;
    }
    ShowLoadingScreen();
    WithPlatformLogin(
        [logOutFirst, onCreated](const GameCenterLoginNode& login) {
            logOutFirst();
            Service().CreateGameCenterUser(login, onCreated);
        },
        [logOutFirst, onCreated](const GooglePlayLoginNode& login) {
            logOutFirst();
            Service().CreateGoogleUser(login, onCreated);
        },
        Bind(this, &AccountManager::ShowGetAuthenticationTokenFailedDialog));
}

void AccountManager::OnCreateUser(LoginResponseNode* answer) {
    HideLoadingScreen();
    if (!answer || !answer->sessionToken || !answer->userId) {
        Log::Warning("The new account's log-in came without a session or a user");
        return;
    }
    ServerAccess::LogIn(*answer->sessionToken, *answer->userId, answer->installationId.value_or(""),
                        answer->analyticsId.value_or(""));
}

void AccountManager::TryStoreAccountAuthAndLogout(SocialPlatformManager* manager) {
    if (manager && manager == FacebookManager()) {
        const Ptr<FacebookLoginNode> login = FacebookAccess::GetLogin();
        if (HasToken(login.Get())) {
            Service().StoreAccountAuthFacebook(*login);
            LogoutFacebook();
        }
        return;
    }
    if (manager && manager == AppleManager()) {
        const Ptr<AppleSignInLoginNode> login = AppleManager()->GetLoginNode();
        if (HasToken(login.Get())) {
            Service().StoreAccountAuthAppleSignIn(*login);
        }
        return;
    }
    WithPlatformLogin(
        [this](const GameCenterLoginNode& login) {
            Service().StoreAccountAuthGameCenter(login);
            LogoutSocialPlatform();
        },
        [this](const GooglePlayLoginNode& login) {
            Service().StoreAccountAuthGoogle(login);
            LogoutSocialPlatform();
        },
        nullptr);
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
    GooglePlayGameServicesAccess::SignOut();
}

void AccountManager::SetAnalyticsUserId() {
    const LocalPlayer* player = Player();
    if (!player || player->userId.empty() || !IsAccountBackedUp()) {
        return;
    }
    AnalyticsManager::SetUserId(player->userId);
    if (AttributionManager* attribution = AttributionManager::Instance()) {
        attribution->SetUserId(player->userId);
    }
}

void AccountManager::AddPendingAnalyticsEvent(Ptr<AnalyticsEvent> event) {
    PendingEvent() = std::move(event);
}

AnalyticsEvent* AccountManager::PendingAnalyticsEvent() {
    return PendingEvent().Get();
}

void AccountManager::ShowLoadingScreen() {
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
    ServerErrorDialogMenu::Create(error, ServerErrorDialogMenu::ERROR_UPDATE,
                                  Bind(this, &AccountManager::HideLoadingScreen),
                                  /*shouldCloseOnExit=*/true, /*disabledDuration=*/0);
}
