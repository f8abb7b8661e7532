/*
 * Keeps the signed-in identity in userInfo and copies it into the local game user, the login node
 * and, for the id, a stored preference. The plugin's answers drive it: a good log-in fills
 * userInfo before success is announced, and a lost credential empties it before failure is. It
 * offers no score reporter, and its achievements are the null kind.
 */
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"

#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/PlatformRemoteAchievements.h"
#include "game/foundation/settings/Prefs.h"
#include "game/server/login/LoginNodes.h"

bool AppleSignInSocialPlatformManager::isDifferentLocalUser() const {
    // When signed out userId is empty, so this is true as long as the local user still has an id.
    return localGameUser->uid != userInfo.userId;
}

Ptr<RemoteAchievements> AppleSignInSocialPlatformManager::CreateRemoteAchievements() {
    return Make<Achievements::NullRemoteAchievements>();
}

Ptr<GameScoreReporter> AppleSignInSocialPlatformManager::CreateGameScoreReporter(float /*score*/,
                                                                                 LeaderboardDescription* /*board*/) {
    return nullptr;
}

void AppleSignInSocialPlatformManager::PopulateLocalGameUser() {
    localGameUser->name = userInfo.displayName;
    localGameUser->uid = userInfo.userId;
    localGameUser->ClearHighScores();
    localGameUser->friends.clear();
}

void AppleSignInSocialPlatformManager::Login() {
    if (isLoggingIn) {
        return;
    }
    // Only the plugin's answer clears it, and there is no plugin here.
    isLoggingIn = true;
    OnAuthenticated(false);
}

Ptr<AppleSignInLoginNode> AppleSignInSocialPlatformManager::GetLoginNode() const {
    auto node = Make<AppleSignInLoginNode>();
    node->appleSignInId = userInfo.userId;
    node->idToken = userInfo.idToken;
    return node;
}

void AppleSignInSocialPlatformManager::OnAppleSignInGetCredientialState(CredentialState state) {
    if (state == CredentialState::Authorized) {
        OnAuthenticated(true);
        return;
    }
    // Any state but Authorized ends the identity. Memory and preference are cleared first, so
    // whoever hears of the failure finds nobody signed in.
    userInfo = {};
    Prefs::DeleteKey(BasePrefName::AppleSignInId);
    OnAuthenticated(false);
}

void AppleSignInSocialPlatformManager::OnAppleSignInLogin(const UserInfo& user) {
    isLoggingIn = false;
    // An answer without a token counts as failed even when it carries no error; the identity held
    // before stays.
    if (!user.error.empty() || user.idToken.empty()) {
        OnAuthenticated(false);
        return;
    }
    userInfo = user;
    // Just the id is stored; the token lives in memory.
    Prefs::SetValue(BasePrefName::AppleSignInId, userInfo.userId);
    OnAuthenticated(true);
}

void AppleSignInSocialPlatformManager::Logout() {
    SocialPlatformManager::Logout();
    userInfo = {};
    if (Prefs::HasKey(BasePrefName::AppleSignInId)) {
        Prefs::DeleteKey(BasePrefName::AppleSignInId);
    }
}
