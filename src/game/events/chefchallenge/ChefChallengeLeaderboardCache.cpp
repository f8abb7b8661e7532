/*
 * Supplies the two answers the shared event leaderboard cache asks of the chef challenge, whether
 * the player may see a group and how often to poll for it, and reads the cached rank for
 * analytics.
 */
#include "game/events/chefchallenge/ChefChallengeLeaderboardCache.h"

#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/TimedEventNodes.h"

// Matches the extern template declaration in the header: the template's code for these types is
// generated here, and other units link against it.
template class EventManagerLeaderboardCache<ChefChallengeManager, ChallengeGroupResponseNode>;

bool ChefChallengeLeaderboardCache::IsPlayerEligible() const {
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    const ChefChallengeItem* item = manager ? manager->chefChallengeItem() : nullptr;
    return item && item->HasStarted() && item->IsEligibleForLeaderboard();
}

int ChefChallengeLeaderboardCache::PollSeconds() const {
    return ServerSettings().pollChefChallengeGroupDuration;
}

namespace AnalyticsEventUtils {

int GetCachedChefChallengeLeaderboardRank(LocalPlayer* player) {
    ChefChallengeItem* item = player ? player->GetChefChallengeItem() : nullptr;
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    // A missing item is passed on as not eligible and a missing manager as a null cache, so
    // ReportedRank alone chooses what is reported.
    return EventLeaderboardCache::ReportedRank(item && item->IsEligibleForLeaderboard(),
                                               manager ? manager->leaderboardCache.Get() : nullptr);
}

}  // namespace AnalyticsEventUtils
