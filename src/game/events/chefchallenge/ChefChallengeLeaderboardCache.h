#pragma once

#include "game/events/EventLeaderboardCache.h"

class ChallengeGroupResponseNode;
class ChefChallengeManager;
class LocalPlayer;

extern template class EventManagerLeaderboardCache<ChefChallengeManager, ChallengeGroupResponseNode>;

/// The chef challenge's group while a challenge runs, asked for through the chef challenge manager once the player
/// has enough heat for the leaderboard.
class ChefChallengeLeaderboardCache
    : public EventManagerLeaderboardCache<ChefChallengeManager, ChallengeGroupResponseNode> {
public:
    ChallengeGroupResponseNode* ChallengeResponse() const { return TypedResponse(); }

protected:
    bool IsPlayerEligible() const override;
    int PollSeconds() const override;
};

namespace AnalyticsEventUtils {
/// 0 when the player's challenge is not eligible, -1 when no scores are cached, else his dense rank in the cache.
int GetCachedChefChallengeLeaderboardRank(LocalPlayer* player);
}  // namespace AnalyticsEventUtils
