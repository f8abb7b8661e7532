/*
 * Asks the server whether the Game Center or Google Play log-in belongs to another account, and
 * acts on the reply. A lookup passes its guards, raises isFindingLinkedAccount, fetches a token
 * and turns it into the platform's log-in node, and the answer comes back later to
 * OnFindSocialPlatformLinkedAccount. That handler lowers the flag and opens a menu or links the
 * log-in. The last log-in dealt with is remembered, so that automatic lookups do not repeat it.
 * Automatic runs also hand over to the Facebook check, which is what marks the log-in flow as
 * finished.
 */
#include "game/accounts/AccountManager.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "game/accounts/AccountSteps.h"
#include "game/accounts/menus/SwitchAccountMenus.h"
#include "game/server/login/LoginNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/social/friends/FriendManager.h"

// Linking the account to the phone's game services: looking up the account of the services' log-in, offering a
// switch or a new game, and linking from the level the game data names.

using namespace AccountSteps;

void AccountManager::OnSocialPlatformAuthenticated() {
    SocialPlatformManager* platform = Platform();
    bool started = false;
    if (platform && platform->ready()) {
        started = TryFindSocialPlatformLinkedAccount(false, nullptr);
    }
    // With no lookup under way no answer will come, so the Facebook check has to start from here.
    // Otherwise it is left to the answer's handler.
    if (!started) {
        CheckForFacebookLogin();
    }
}

void AccountManager::TrySyncWithSocialPlatform() {
    // The loading screen goes up only when a lookup has started, since it is the answer or the
    // failure dialog that takes it down again.
    if (TryFindSocialPlatformLinkedAccount(true, Bind(this, &AccountManager::ShowGetAuthenticationTokenFailedDialog))) {
        ShowLoadingScreen();
    }
}

// Returns true only when a lookup has begun. A false result means that neither the answer's
// handler nor the error action will be called.
bool AccountManager::TryFindSocialPlatformLinkedAccount(bool isPlayerInitiated, Action onGetAuthenticationTokenError) {
    if (isFindingLinkedAccount || IsSwitchMenuShowing() || !ServerAccess::IsLoggedIn() ||
        !IsSocialPlatformLoggedInAndReady()) {
        return false;
    }
    SocialPlatformManager* platform = Platform();
    // The log-in already belongs to this account, so there is nothing to ask. Remembering its id
    // lets later automatic calls stop early if the link state changes.
    if (!IsSocialPlatformLoggedInAndNotLinked() && !IsSocialPlatformLoggedInAndLinkedToWrongUser()) {
        lastSocialPlatformLoginId = LocalUid(platform);
        return false;
    }
    // An automatic call asks once for each log-in in a row, while a player who asks again gets a
    // new lookup.
    if (LocalUid(platform) == lastSocialPlatformLoginId && !isPlayerInitiated) {
        return false;
    }
    const auto onAnswer = Bind(this, [this, isPlayerInitiated](OtherAccountResponseNode* answer) {
        OnFindSocialPlatformLinkedAccount(answer, isPlayerInitiated);
    });
    if (IsGameCenter(platform)) {
        return TryFindGameCenterLinkedAccount(onAnswer, std::move(onGetAuthenticationTokenError));
    }
    if (IsGooglePlay(platform)) {
        return TryFindGoogleLinkedAccount(onAnswer, std::move(onGetAuthenticationTokenError));
    }
    return false;
}

bool AccountManager::TryFindGameCenterLinkedAccount(const FindStep& onAnswer, Action onGetAuthenticationTokenError) {
    // The caller has already settled which platform this is, so the other platform's step stays
    // empty. WithPlatformLogin accepts that.
    return StartPlatformLookup(
        [onAnswer](const GameCenterLoginNode& login) { Service().FindGameCenterLinkedAccount(login, onAnswer); },
        nullptr, std::move(onGetAuthenticationTokenError));
}

bool AccountManager::TryFindGoogleLinkedAccount(const FindStep& onAnswer, Action onGetAuthenticationTokenError) {
    return StartPlatformLookup(
        nullptr, [onAnswer](const GooglePlayLoginNode& login) { Service().FindGoogleLinkedAccount(login, onAnswer); },
        std::move(onGetAuthenticationTokenError));
}

bool AccountManager::StartPlatformLookup(GameCenterStep onGameCenter, GooglePlayStep onGooglePlay,
                                         Action onGetAuthenticationTokenError) {
    if (LocalUid(Platform()).empty()) {
        LogoutSocialPlatform();
        return false;
    }
    // Raised before the token is asked for, because WithPlatformLogin can report failure before it
    // returns. Raised afterwards, the flag would stay up and block further lookups.
    isFindingLinkedAccount = true;
    WithPlatformLogin(std::move(onGameCenter), std::move(onGooglePlay),
                      [this, onError = std::move(onGetAuthenticationTokenError)] {
                          // Without a token no answer will arrive to lower the flag, so it is done
                          // here, ahead of the error action.
                          isFindingLinkedAccount = false;
                          if (onError) {
                              onError();
                          }
                      });
    return true;
}

// Calls at most one of the three actions, either before returning or when the token arrives. Any
// of them may be empty.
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
    // Settled before the request, so that the token is read as the kind it was asked for as.
    const bool isGameCenter = IsGameCenter(platform);
    platform->GetAuthenticationToken(Bind(this,
                                          [this, isGameCenter, onGameCenter = std::move(onGameCenter),
                                           onGooglePlay = std::move(onGooglePlay), noLogin](const std::string& token) {
                                              // The platform is looked up again because the token
                                              // arrives later, when the manager may be gone.
                                              SocialPlatformManager* current = Platform();
                                              if (token.empty() || !current) {
                                                  LogoutSocialPlatform();
                                                  noLogin();
                                                  return;
                                              }
                                              // Google Play's token is passed on as it is, whereas
                                              // Game Center's is JSON text that holds the fields
                                              // of the log-in node.
                                              if (!isGameCenter) {
                                                  auto login = Make<GooglePlayLoginNode>();
                                                  login->accessToken = token;
                                                  login->googleId = LocalUid(current);
                                                  login->name = current->localGameUser->name;
                                                  if (onGooglePlay) {
                                                      onGooglePlay(*login);
                                                  }
                                                  return;
                                              }
                                              Ptr<GameCenterLoginNode> login;
                                              try {
                                                  // Text that cannot be parsed ends as a missing
                                                  // log-in, but unlike an empty token it does not sign
                                                  // the player out.
                                                  login = Utils::JsonNode::Create<GameCenterLoginNode>(token);
                                              } catch (const DataError& error) {
                                                  Log::Warning("The game services' proof of log-in cannot be read: {}",
                                                               error.what());
                                                  noLogin();
                                                  return;
                                              }
                                              login->gameCenterId = LocalUid(current);
                                              login->name = current->localGameUser->name;
                                              if (onGameCenter) {
                                                  onGameCenter(*login);
                                              }
                                          }),
                                     /*reAuthenticateIfNeeded=*/false);
}

void AccountManager::OnFindSocialPlatformLinkedAccount(OtherAccountResponseNode* answer, bool isPlayerInitiated) {
    // Lowered before any of the returns below, so that whatever the answer is, another lookup can
    // start.
    isFindingLinkedAccount = false;
    HideLoadingScreen();
    // The log-in is not remembered here, so a later automatic call may try the same one again.
    if (!answer || answer->error) {
        LogoutSocialPlatform();
        if (!isPlayerInitiated) {
            CheckForFacebookLogin();
        }
        return;
    }
    SocialPlatformManager* platform = Platform();
    const std::string uid = LocalUid(platform);
    // Another account's claim comes first, even if this account has no link yet. Linking at once
    // would pass over the choice that the menu offers.
    if (answer->other) {
        SwitchAccountMenu::Create(platform, *answer);
    } else if (IsSocialPlatformLoggedInAndNotLinked()) {
        // A player who asked is linked at any level. Automatic linking waits for the level in the
        // game data.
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
    // From here on automatic lookups skip this log-in, also when the player turned down the menu.
    lastSocialPlatformLoginId = uid;
}

void AccountManager::LinkAccountSocialPlatform(bool showDialogs) {
    // Checked again because callers can come from a menu or a late answer, by which time the
    // log-in may be gone or linked.
    if (!IsSocialPlatformLoggedInAndNotLinked()) {
        return;
    }
    // Both stay empty for a silent link, which WithPlatformLogin and OnLinkWithSocialPlatform
    // allow for.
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
    // A refused link leaves the player's stored ids alone and reports nothing.
    if (!success) {
        return;
    }
    SocialPlatformManager* platform = Platform();
    const std::string uid = LocalUid(platform);
    if (Player()) {
        FriendManager::Instance().SetPlatformId(Player(), uid);
    }
    SetAnalyticsUserId();
    // The name must match a value of the analytics parameter enum, or SendAccountLinkedEvent sends
    // nothing.
    SendAccountLinkedEvent(IsGooglePlay(platform) ? "googlePlayID" : "gameCenterID", uid);
    linkedUserSuccessfullyEvent.Fire();
    if (onSuccess) {
        onSuccess();
    }
}
