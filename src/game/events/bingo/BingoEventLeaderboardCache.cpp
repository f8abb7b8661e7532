#include "game/events/bingo/BingoEventLeaderboardCache.h"

#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/TimedEventNodes.h"

void BingoEventLeaderboardCache::OnDestroyed() {
    if (BingoEventManager* manager = BingoEventManager::Instance()) {
        manager->getLeaderboardEvent.UnsubscribeAll(this);
    }
}

BingoGroupResponseNode* BingoEventLeaderboardCache::BingoResponse() const {
    return As<BingoGroupResponseNode>(Response());
}

bool BingoEventLeaderboardCache::IsPlayerEligible() const {
    const BingoEventManager* manager = BingoEventManager::Instance();
    const BingoEventItem* item = manager ? manager->activeBingoEventItem.Get() : nullptr;
    return item && item->IsEligibleForLeaderboard();
}

int BingoEventLeaderboardCache::PollSeconds() const {
    return ServerSettings().pollBingoEventGroupDuration;
}

void BingoEventLeaderboardCache::SendRequest() {
    BingoEventManager* manager = BingoEventManager::Instance();
    manager->getLeaderboardEvent.Subscribe(this, &BingoEventLeaderboardCache::OnGetLeaderboardEvent);
    manager->GetLeaderboard();
}

void BingoEventLeaderboardCache::OnGetLeaderboardEvent(BingoGroupResponseNode* answer) {
    if (BingoEventManager* manager = BingoEventManager::Instance()) {
        manager->getLeaderboardEvent.UnsubscribeAll(this);
    }
    OnAnswer(answer);
}

namespace AnalyticsEventUtils {

int GetCachedBingoLeaderboardRank(LocalPlayer* /*player*/) {
    const BingoEventManager* manager = BingoEventManager::Instance();
    const BingoEventItem* item = manager ? manager->activeBingoEventItem.Get() : nullptr;
    if (!item || !item->IsEligibleForLeaderboard()) {
        return 0;
    }
    const BingoEventLeaderboardCache* cache = manager->leaderboardCache;
    if (!cache || !cache->HasScores()) {
        return -1;
    }
    return cache->GetPlayerRank();
}

}  // namespace AnalyticsEventUtils
