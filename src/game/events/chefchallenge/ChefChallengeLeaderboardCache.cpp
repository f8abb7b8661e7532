#include "game/events/chefchallenge/ChefChallengeLeaderboardCache.h"

#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/TimedEventNodes.h"

void ChefChallengeLeaderboardCache::OnDestroyed() {
    if (ChefChallengeManager* manager = ChefChallengeManager::Instance()) {
        manager->getLeaderboardEvent.UnsubscribeAll(this);
    }
}

ChallengeGroupResponseNode* ChefChallengeLeaderboardCache::ChallengeResponse() const {
    return As<ChallengeGroupResponseNode>(Response());
}

bool ChefChallengeLeaderboardCache::IsPlayerEligible() const {
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    const ChefChallengeItem* item = manager ? manager->chefChallengeItem() : nullptr;
    return item && item->HasStarted() && item->IsEligibleForLeaderboard();
}

int ChefChallengeLeaderboardCache::PollSeconds() const {
    return ServerSettings().pollChefChallengeGroupDuration;
}

void ChefChallengeLeaderboardCache::SendRequest() {
    ChefChallengeManager* manager = ChefChallengeManager::Instance();
    manager->getLeaderboardEvent.Subscribe(this, &ChefChallengeLeaderboardCache::OnGetLeaderboardEvent);
    manager->GetLeaderboard();
}

void ChefChallengeLeaderboardCache::OnGetLeaderboardEvent(ChallengeGroupResponseNode* answer) {
    if (ChefChallengeManager* manager = ChefChallengeManager::Instance()) {
        manager->getLeaderboardEvent.UnsubscribeAll(this);
    }
    OnAnswer(answer);
}

namespace AnalyticsEventUtils {

int GetCachedChefChallengeLeaderboardRank(LocalPlayer* player) {
    ChefChallengeItem* item = player ? player->GetChefChallengeItem() : nullptr;
    if (!item || !item->IsEligibleForLeaderboard()) {
        return 0;
    }
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    const ChefChallengeLeaderboardCache* cache =
        manager ? static_cast<ChefChallengeLeaderboardCache*>(manager->leaderboardCache) : nullptr;
    if (!cache || !cache->HasScores()) {
        return -1;
    }
    return cache->GetPlayerRank();
}

}  // namespace AnalyticsEventUtils
