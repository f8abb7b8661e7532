#pragma once

#include <string>
#include <vector>

#include "game/accounts/platforms/SocialPlatformManager.h"

class GooglePlayLeaderboard;

/// The phone platform's game services: the sign-in, its friends, a code for the game's server as the proof of the
/// log-in, and the services' own screens. It loads no leaderboards, so the scores given to it wait.
class GooglePlayGameServicesSocialPlatformManager : public SocialPlatformManager {
public:
    /// For a load of a board's scores, which nothing starts.
    static constexpr int MAX_SCORES_PER_PAGE = 25;

    bool isDifferentLocalUser() const override;
    Ptr<RemoteAchievements> CreateRemoteAchievements() override;
    void Authenticate() override;
    void ShowAchievementsUI() override;
    void GetAuthenticationToken(std::function<void(const std::string&)> callback, bool reAuthenticateIfNeeded) override;
    using SocialPlatformManager::ShowLeaderboardUI;
    void ShowLeaderboardUI(LeaderboardDescription* leaderboard) override;
    bool SupportLeaderboardUI() const override { return true; }
    bool SupportAchievementsUI() const override { return true; }
    void LoadUsers(const std::vector<std::string>& userIds,
                   std::function<void(const std::optional<std::vector<PlatformUserProfile>>&)> callback) override;
    void PopulateGameUser(GameUser& gameUser, const PlatformUserProfile& profile) override;
    void LoadFriends() override;
    void PopulateLocalGameUser() override;
    Ptr<GameScoreReporter> CreateGameScoreReporter(float score, LeaderboardDescription* leaderboard) override;
    bool SupportsFixedPointScore() const override { return true; }
    void Logout() override;
    std::optional<std::string> PlatformNameId() const override { return "Google Play"; }

    bool SilentAuthenticate() const { return silentAuthenticate; }

protected:
    void SetUp() override;

private:
    void OnPlayGameServicesAuthenticated(bool success);
    void OnFriendsAnswered();

    std::vector<Ptr<GooglePlayLeaderboard>> playLeaderboards;
    bool silentAuthenticate = false;
};
