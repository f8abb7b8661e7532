/*
 * Replaces the running account with the one a platform login belongs to, or keeps the current
 * account and stores its credentials. SwitchToOtherAccount reports the switch, then goes straight
 * to TryCreateUser for a backed-up account, or first through TryDisableAccount and
 * OnDisableAccount. Server answers arrive in callbacks, so each stage starts the next from its
 * answer, and OnCreateUser finally opens the new session. The manager passed along picks the
 * platform; the social network and Apple go through WithSignInLogin, the game services through
 * WithPlatformLogin.
 */
#include "game/accounts/AccountManager.h"

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "game/accounts/AccountSteps.h"
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/dimensions/CustomDimensionDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/TradingManager.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerAccess.h"

// Loading another account for a platform's login, and what comes before it: retiring an account that would be
// left without a way back, or keeping the credentials when the player stays.

using namespace AccountSteps;

void AccountManager::SwitchToOtherAccount(SocialPlatformManager* manager, const OtherAccountResponseNode& answer) {
    struct Kind {
        const char* switchParameter;
        const char* restoreParameter;
        const char* platformWord;
        std::string platformId;
    };
    // Stays empty for a null manager or an unlisted platform. That skips only the analytics below;
    // the switch itself still goes ahead.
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
    // Read once, before anything changes, so the reported `orphaned` value and the path taken
    // below agree. With Facebook and no backup, the event carries facebookIDSwitch and orphaned
    // "True", and TryDisableAccount follows.
    const bool backedUp = IsAccountBackedUp();
    if (kind && Player()) {
        ZarvoAnalyticsEvent switched(AnalyticsEventName::gameAccountSwitch, Player(),
                                     DeltaDnaVirtualCurrencyType::EARNED);
        // The parse result is dereferenced directly, so each parameter string in the table above
        // must be the exact name of an AnalyticsEventParameter value.
        switched.AddParam(*ParseEnum<AnalyticsEventParameter>(kind->switchParameter), kind->platformId);
        switched.AddParam(AnalyticsEventParameter::loadGamePlatformSwitch, kind->platformWord);
        switched.AddParam(AnalyticsEventParameter::orphaned, backedUp ? "False" : "True");
        switched.AddParam(AnalyticsEventParameter::userIDSwitch, answer.userId.value_or(""));
        switched.Send();

        auto restored = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::gameAccountRestore, Player(),
                                                  DeltaDnaVirtualCurrencyType::EARNED);
        restored->AddParam(*ParseEnum<AnalyticsEventParameter>(kind->restoreParameter), kind->platformId);
        restored->AddParam(AnalyticsEventParameter::loadGamePlatform, kind->platformWord);
        // Held back rather than sent: the restore is to be reported from the reloaded game,
        // whereas the switch event above goes out under the account being left.
        AddPendingAnalyticsEvent(restored);
    }
    if (backedUp) {
        TryCreateUser(manager);
    } else {
        TryDisableAccount(manager);
    }
}

void AccountManager::TryDisableAccount(SocialPlatformManager* manager) {
    // The manager travels with the request because the next stage needs it once the server has
    // answered. An empty handle becomes null, which OnDisableAccount replaces with the current
    // platform.
    const auto onDisabled = [this, manager = Ref<SocialPlatformManager>(manager)] {
        OnDisableAccount(manager ? manager.Get() : nullptr);
    };
    // True means that the manager was one of the two sign-in kinds, not that a request was sent.
    // Without a token the player is signed out of that platform, and the account is neither
    // disabled nor replaced.
    if (WithSignInLogin(
            manager,
            [this, onDisabled](const FacebookLoginNode& login) {
                Service().DisableAccountFacebook(login, Bind(this, onDisabled));
            },
            [this, onDisabled](const AppleSignInLoginNode& login) {
                Service().DisableAccountAppleSignIn(login, Bind(this, onDisabled));
            })) {
        return;
    }
    if (!IsLinkingPlatform(Platform())) {
        return;
    }
    // Shown before the proof is fetched, so it covers both that wait and the server's;
    // OnDisableAccount takes it down.
    ShowLoadingScreen();
    const auto disabled = Bind(this, onDisabled);
    WithPlatformLogin(
        [disabled](const GameCenterLoginNode& login) { Service().DisableAccountGameCenter(login, disabled); },
        [disabled](const GooglePlayLoginNode& login) { Service().DisableAccountGoogle(login, disabled); },
        Bind(this, &AccountManager::ShowGetAuthenticationTokenFailedDialog));
}

void AccountManager::OnDisableAccount(SocialPlatformManager* manager) {
    HideLoadingScreen();
    // The market's player cache and the custom dimensions were filled for the account just
    // retired, so both are reset before another one logs in.
    if (TradingManager* market = TradingManager::Instance()) {
        market->InvalidatePlayerCache();
    }
    CustomDimensionDatabase::Instance().ResetCustomDimensions();
    TryCreateUser(manager ? manager : Platform());
}

void AccountManager::TryCreateUser(SocialPlatformManager* manager) {
    const auto onCreated = Bind(this, &AccountManager::OnCreateUser);
    if (WithSignInLogin(
            manager,
            [this, onCreated](const FacebookLoginNode& login) {
                // Logging out happens inside the step, which runs only with a token in hand. A
                // missing token therefore leaves the current session untouched.
                ServerAccess::LogOut();
                ShowLoadingScreen();
                Service().CreateFacebookUser(login, onCreated);
            },
            [this, onCreated](const AppleSignInLoginNode& login) {
                ServerAccess::LogOut();
                ShowLoadingScreen();
                Service().CreateAppleSignInUser(login, onCreated);
            })) {
        return;
    }
    // The proof comes first: a token that cannot be had must not leave the player logged out with nothing sent.
    const auto logOutFirst = [this] {
        // Must be read before LogOut, since the test concerns the account that is still logged in.
        // A Facebook login linked to that account is dropped with it; otherwise the check on the
        // next load would compare it with the new account.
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

// Shared end of all four create requests. The loading screen goes first so that a failed answer
// removes it too. A session token and a user id are required; a missing installation or analytics
// id is passed on as an empty string.
void AccountManager::OnCreateUser(LoginResponseNode* answer) {
    HideLoadingScreen();
    if (!answer || !answer->sessionToken || !answer->userId) {
        Log::Warning("The new account's log-in came without a session or a user");
        return;
    }
    ServerAccess::LogIn(*answer->sessionToken, *answer->userId, answer->installationId.value_or(""),
                        answer->analyticsId.value_or(""));
}

// Runs the chosen step before returning, so the steps can be taken by reference. The login handed
// over is owned by this call; a step that needs it later must keep its own copy.
bool AccountManager::WithSignInLogin(SocialPlatformManager* manager, const FacebookStep& onFacebook,
                                     const AppleSignInStep& onAppleSignIn) {
    // The null test matters: if FacebookManager() also returned null, the comparison alone would
    // take a missing manager for the social network's.
    if (manager && manager == FacebookManager()) {
        const Ptr<FacebookLoginNode> login = FacebookAccess::GetLogin();
        if (HasToken(login.Get())) {
            onFacebook(*login);
        } else {
            LogoutFacebook();
        }
        return true;
    }
    if (manager && manager == AppleManager()) {
        const Ptr<AppleSignInLoginNode> login = AppleManager()->GetLoginNode();
        if (HasToken(login.Get())) {
            onAppleSignIn(*login);
        } else {
            LogoutAppleSignIn();
        }
        return true;
    }
    return false;
}

void AccountManager::TryStoreAccountAuthAndLogout(SocialPlatformManager* manager) {
    if (manager && manager == FacebookManager()) {
        // Does not use WithSignInLogin, because that would sign out when the token is missing;
        // here a missing token changes nothing. The credentials are handed to the service before
        // the logout that ends the login.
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
    // Any other manager, null included, ends up here, and the login comes from the current game
    // services. With no failure step, a proof that cannot be had passes without a dialog.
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
