/*
 * Declares the manager that runs sign-in, leaderboards and friends over Game Center's callbacks.
 * The public overrides start the work, the private handlers receive the answers or timeouts, and
 * one timer, known by its serial, limits the waits.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/accounts/platforms/SocialPlatformManager.h"

class GameCenterLeaderboard;

/// Apple's game service. It knows as friends only those with a score on one of the game's boards. Away from Apple's
/// phone its sign-in fails at once, and no default choice here selects it.
class GameCenterSocialPlatformManager : public SocialPlatformManager {
public:
    // In seconds, for each of the two sign-in attempts, so a sign-in can take nearly 10 before it
    // fails.
    static constexpr float AUTHENTICATION_TIMEOUT = 5.0f;
    static constexpr float LOAD_USERS_TIMEOUT = 5.0f;
    /// The size of Game Center's placeholder picture.
    static constexpr int PLACEHOLDER_PICTURE_SIZE = 76;

    bool ready() const override;
    bool isDifferentLocalUser() const override;
    Ptr<RemoteAchievements> CreateRemoteAchievements() override;
    void Authenticate() override;
    // Runs the whole sign-in again, retry included.
    void ReAuthenticate() override { Authenticate(); }
    void ShowOverallUI() override;
    void ShowAchievementsUI() override;
    using SocialPlatformManager::ShowLeaderboardUI;
    // The board is ignored: the same general leaderboard view opens whichever is given.
    void ShowLeaderboardUI(LeaderboardDescription* leaderboard) override;
    bool SupportLeaderboardUI() const override { return true; }
    bool SupportAchievementsUI() const override { return true; }
    bool SupportOverallUI() const override { return true; }
    void LoadUsers(const std::vector<std::string>& userIds,
                   std::function<void(const std::optional<std::vector<PlatformUserProfile>>&)> callback) override;
    void PopulateGameUser(GameUser& gameUser, const PlatformUserProfile& profile) override;
    // Empty because the friends come out of LoadLeaderboards, once the boards have answered.
    void LoadFriends() override {}
    void LoadLeaderboards() override;
    void PopulateLocalGameUser() override;
    Ptr<GameScoreReporter> CreateGameScoreReporter(float score, LeaderboardDescription* leaderboard) override;
    bool SupportsFixedPointScore() const override { return true; }
    std::optional<std::string> PlatformNameId() const override { return "Game Center"; }

    // False once CancelTimer has emptied the handle.
    bool HasTimer() const { return static_cast<bool>(timer); }

protected:
    void SetUp() override;

private:
    void StartTimer(float seconds, void (GameCenterSocialPlatformManager::*onTimeout)());
    void CancelTimer();
    static Task RunTimer(Ptr<GameCenterSocialPlatformManager> manager, float seconds, int serial);
    void OnAuthenticationTimeout();
    void OnLoadUsersTimeout();
    void OnFirstSignInAnswer(bool success);
    void OnLeaderboardLoadComplete(GameCenterLeaderboard* leaderboard, bool success);
    void OnFriendProfiles(const std::optional<std::vector<PlatformUserProfile>>& profiles);

    // Filled by SetUp, which appends without clearing, so a second call would double the boards.
    std::vector<Ptr<GameCenterLeaderboard>> gameCenterLeaderboards;
    TaskHandle timer;
    void (GameCenterSocialPlatformManager::*timeoutCallback)() = nullptr;
    // Raised on each start and cancel, and never lowered; a timer task acts only while this still
    // equals the number it was given.
    int timerSerial = 0;
};
