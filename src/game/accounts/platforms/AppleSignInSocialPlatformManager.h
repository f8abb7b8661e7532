#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/accounts/platforms/SocialPlatformManager.h"

class AppleSignInLoginNode;

/// The player's identity with Apple's sign-in, which Apple's phones from version 13.0 have. Elsewhere, and here, it
/// makes no call of the platform: its sign-in and its log-in fail at once.
class AppleSignInSocialPlatformManager : public SocialPlatformManager {
public:
    enum class CredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };

    /// What the platform's plugin says of the signed-in user; all empty when signed out.
    struct UserInfo {
        std::string userId;
        std::string email;
        std::string displayName;
        std::string idToken;
        std::string error;
        int userDetectionStatus = 0;
    };

    /// Major and minor, as a number.
    static constexpr double MIN_IOS_VERSION = 13.0;

    bool isDifferentLocalUser() const override;
    Ptr<RemoteAchievements> CreateRemoteAchievements() override;
    void Authenticate() override { OnAuthenticated(false); }
    void PopulateLocalGameUser() override;
    /// Never asked: nothing gives this manager scores or saves its record.
    Ptr<GameScoreReporter> CreateGameScoreReporter(float score, LeaderboardDescription* leaderboard) override;
    void Logout() override;
    std::optional<std::string> PlatformNameId() const override { return "Sign In With Apple"; }

    void Login();
    Ptr<AppleSignInLoginNode> GetLoginNode() const;

    // The plugin's answers.
    void OnAppleSignInGetCredientialState(CredentialState state);
    void OnAppleSignInLogin(const UserInfo& user);

    /// The platform's sign-in plugin: none on this platform, which hides the sign-in's controls.
    Ref<Component> signInWithApple;
    UserInfo userInfo;
    bool isLoggingIn = false;
};
