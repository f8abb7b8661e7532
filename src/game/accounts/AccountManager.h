#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Handles.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class AnalyticsEvent;
class AppleSignInLoginNode;
class AppleSignInSocialPlatformManager;
class FacebookLoginNode;
class FacebookSocialPlatformManager;
class FacebookUserNode;
class GameCenterLoginNode;
class GameLoginDescription;
class GooglePlayLoginNode;
class LoginResponseNode;
class OtherAccountResponseNode;
class SocialPlatformManager;

/// Ties the game account to the player's logins on the social network, Apple's sign-in and the phone's game
/// services. On every load of "main" it checks each login against the account: another account known for the login
/// is offered as a switch, a new login is linked (the game services' only from the level the game data names), and
/// an account linked to another login of the same platform is offered a new game. What a caller may rely on:
///  - `isFinished` becomes true only through the social network's check, and raises finishedEvent once.
///  - At most one social-network or game-services lookup is in flight, and none while a switch menu shows.
///  - An account that is not backed up never gives its user id to analytics.
class AccountManager : public Utils::SingletonBehaviour<AccountManager> {
public:
    using Action = std::function<void()>;

    static AccountManager* instance() { return Instance(); }

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // What the account is linked to. The three wrong-user tests also hold when nothing is linked, so a caller tests
    // the not-linked case first.
    bool IsAccountBackedUp() const;
    bool IsFacebookLoggedInAndNotLinked() const;
    bool IsFacebookLoggedInAndLinked() const;
    bool IsFacebookLoggedInAndLinkedToWrongUser() const;
    bool IsSocialPlatformLoggedInAndReady() const;
    bool IsSocialPlatformLoggedInAndNotLinked() const;
    bool IsSocialPlatformLoggedInAndLinked() const;
    bool IsSocialPlatformLoggedInAndLinkedToWrongUser() const;
    bool IsAppleSignInLoggedInAndNotLinked() const;
    bool IsAppleSignInLoggedInAndLinkedToWrongUser() const;
    bool IsLinkingSatisfiedByPlayerLevel() const;
    bool isFinished() const { return finished; }

    /// Now, or once the social network's manager has authenticated.
    void CheckForFacebookLogin();
    /// The player's own platform check: it ignores the level and the last id looked up.
    void TrySyncWithSocialPlatform();
    void LinkAccountSocialPlatform(bool showDialogs);
    void SwitchToOtherAccount(SocialPlatformManager* manager, const OtherAccountResponseNode& answer);
    void TryCreateUser(SocialPlatformManager* manager);
    /// The player keeps this account: the platform's credentials are stored on the server.
    void TryStoreAccountAuthAndLogout(SocialPlatformManager* manager);
    void LogoutFacebook();
    void LogoutAppleSignIn();
    void LogoutSocialPlatform();
    void SetAnalyticsUserId();
    /// Sent by the account manager of the game that the switch reloads.
    static void AddPendingAnalyticsEvent(Ptr<AnalyticsEvent> event);
    static AnalyticsEvent* PendingAnalyticsEvent();
    void ShowLoadingScreen();
    void HideLoadingScreen();
    void ShowGetAuthenticationTokenFailedDialog();

    Event<> finishedEvent;
    Event<> linkedUserSuccessfullyEvent;

    /// The game services' local user id whose lookup last concluded, or that was last seen linked.
    std::optional<std::string> lastSocialPlatformLoginId;
    bool isFindingLinkedAccount = false;

private:
    using GameCenterStep = std::function<void(const GameCenterLoginNode&)>;
    using GooglePlayStep = std::function<void(const GooglePlayLoginNode&)>;
    using FacebookStep = std::function<void(const FacebookLoginNode&)>;
    using AppleSignInStep = std::function<void(const AppleSignInLoginNode&)>;
    using FindStep = std::function<void(OtherAccountResponseNode*)>;

    static SocialPlatformManager* Platform();
    static FacebookSocialPlatformManager* FacebookManager();
    static AppleSignInSocialPlatformManager* AppleManager();
    static bool IsGooglePlay(const SocialPlatformManager* manager);
    static bool IsGameCenter(const SocialPlatformManager* manager);
    /// Game Center or the Google Play games services: the kinds of platform manager that take part in linking.
    static bool IsLinkingPlatform(const SocialPlatformManager* manager);
    static bool IsSwitchMenuShowing();
    GameLoginDescription* GetGameLoginDescription() const;

    void SetFinished(bool value);
    void OnUserManagerReady();
    void OnFacebookAuthenticated();
    void OnSocialPlatformAuthenticated();
    void OnAppleSignInAuthenticated(bool success);

    void TryFindFacebookLinkedAccount();
    void OnFindFacebookLinkedAccount(OtherAccountResponseNode* answer);
    void LinkAccountFacebook();

    bool TryFindSocialPlatformLinkedAccount(bool isPlayerInitiated, Action onGetAuthenticationTokenError);
    bool TryFindGameCenterLinkedAccount(const FindStep& onAnswer, Action onGetAuthenticationTokenError);
    bool TryFindGoogleLinkedAccount(const FindStep& onAnswer, Action onGetAuthenticationTokenError);
    /// False, signed out of the services, when their local user has no id.
    bool StartPlatformLookup(GameCenterStep onGameCenter, GooglePlayStep onGooglePlay,
                             Action onGetAuthenticationTokenError);
    void OnFindSocialPlatformLinkedAccount(OtherAccountResponseNode* answer, bool isPlayerInitiated);
    void OnLinkWithSocialPlatform(bool success, const Action& onSuccess);
    /// Fetches the game services' proof of log-in and hands it to the step of the platform's kind; an empty token
    /// signs the services out. Without a proof, onNoLogin runs when there is one.
    void WithPlatformLogin(GameCenterStep onGameCenter, GooglePlayStep onGooglePlay, Action onNoLogin);
    /// For the social network's or Apple's manager: hands its login to the step of its kind or, without a token, signs
    /// out of it; false for any other manager.
    bool WithSignInLogin(SocialPlatformManager* manager, const FacebookStep& onFacebook,
                         const AppleSignInStep& onAppleSignIn);

    void CheckForAppleSignInLogin();
    void TryFindAppleSignInLinkedAccount();
    void OnFindAppleSignInLinkedAccount(OtherAccountResponseNode* answer);
    void LinkAccountAppleSignIn();

    void TryDisableAccount(SocialPlatformManager* manager);
    void OnDisableAccount(SocialPlatformManager* manager);
    void OnCreateUser(LoginResponseNode* answer);
    /// With the social network user's demographics when one is given.
    void SendAccountLinkedEvent(const char* platformParameter, const std::string& platformId,
                                const FacebookUserNode* facebookUser = nullptr);

    bool finished = false;
    mutable Ptr<GameLoginDescription> gameLoginDescription;
    Ref<SocialPlatformManager> subscribedPlatform;
    Ref<FacebookSocialPlatformManager> subscribedFacebook;
    Ref<AppleSignInSocialPlatformManager> subscribedApple;
};
