/*
 * Answers the platform calls locally, with no service behind them. The boards are reported as
 * loaded one after another, and the local user gets one fixed text as both name and uid. The fake
 * variant adds its made-up friends, with random scores, before it reports the friends as loaded.
 */
#include "game/accounts/platforms/NullSocialPlatformManager.h"

#include <stdexcept>

#include "engine/base/Random.h"
#include "game/accounts/platforms/GameScoreReporter.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/accounts/platforms/PlatformRemoteAchievements.h"

Ptr<RemoteAchievements> NullSocialPlatformManager::CreateRemoteAchievements() {
    return Make<Achievements::NullRemoteAchievements>();
}

void NullSocialPlatformManager::LoadLeaderboards() {
    // Goes through a copy, so a change to the board list while OnLeaderboardLoaded runs cannot
    // break the loop.
    for (const Ptr<LeaderboardDescription>& description : std::vector(Leaderboards())) {
        OnLeaderboardLoaded(description, true);
    }
}

void NullSocialPlatformManager::PopulateLocalGameUser() {
    localGameUser->name = LOCAL_PLAYER_ID;
    localGameUser->uid = LOCAL_PLAYER_ID;
}

Ptr<GameScoreReporter> NullSocialPlatformManager::CreateGameScoreReporter(float score,
                                                                          LeaderboardDescription* leaderboard) {
    return Make<NullGameScoreReporter>(this, score, leaderboard);
}

void FakeSocialPlatformManager::LoadFriends() {
    if (Leaderboards().empty()) {
        throw std::logic_error("The fake friends need a leaderboard for their scores");
    }
    for (int index = 0; index < DUMMY_FRIEND_COUNT; ++index) {
        auto dummy = Make<GameUser>();
        dummy->uid = "Dummy " + std::to_string(index);
        dummy->name = dummy->uid;
        // Only the first board gets a score, which is why an empty list is refused above.
        dummy->SetHighScore(Leaderboards().front(),
                            static_cast<float>(Random::Range(MIN_DUMMY_SCORE, MAX_DUMMY_SCORE)));
        localGameUser->friends.push_back(dummy);
    }
    OnFriendsLoaded(true);
}
