#pragma once

#include "game/accounts/platforms/SocialPlatformManager.h"

/// Stands in where there is no platform: it signs in at once as one fixed local player, whose leaderboards are all
/// ready and take every score.
class NullSocialPlatformManager : public SocialPlatformManager {
public:
    static constexpr const char* LOCAL_PLAYER_ID = "Local Player";

    Ptr<RemoteAchievements> CreateRemoteAchievements() override;
    void Authenticate() override { OnAuthenticated(true); }
    void LoadLeaderboards() override;
    void LoadFriends() override { OnFriendsLoaded(true); }
    void PopulateLocalGameUser() override;
    Ptr<GameScoreReporter> CreateGameScoreReporter(float score, LeaderboardDescription* leaderboard) override;
};

/// The null manager with ten made-up friends, for playing offline. It needs at least one leaderboard.
class FakeSocialPlatformManager : public NullSocialPlatformManager {
public:
    static constexpr int DUMMY_FRIEND_COUNT = 10;
    static constexpr int MIN_DUMMY_SCORE = 50;
    static constexpr int MAX_DUMMY_SCORE = 2000;

    void LoadFriends() override;
};
