/*
 * Ties the shared event leaderboard cache to the bingo event. Both the eligibility test and the
 * reported rank look up the running item through the manager singleton at each call, so neither
 * keeps event state of its own.
 */
#include "game/events/bingo/BingoEventLeaderboardCache.h"

#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/TimedEventNodes.h"

// The header declares this instantiation extern, so other units link against the one made here.
template class EventManagerLeaderboardCache<BingoEventManager, BingoGroupResponseNode>;

namespace {

const BingoEventItem* ActiveEvent() {
    const BingoEventManager* manager = BingoEventManager::Instance();
    return manager ? manager->activeBingoEventItem.Get() : nullptr;
}

}  // namespace

bool BingoEventLeaderboardCache::IsPlayerEligible() const {
    const BingoEventItem* item = ActiveEvent();
    return item && item->IsEligibleForLeaderboard();
}

int BingoEventLeaderboardCache::PollSeconds() const {
    return ServerSettings().pollBingoEventGroupDuration;
}

namespace AnalyticsEventUtils {

int GetCachedBingoLeaderboardRank(LocalPlayer* /*player*/) {
    const BingoEventManager* manager = BingoEventManager::Instance();
    const BingoEventItem* item = ActiveEvent();
    // The manager is tested apart from the item, since it can exist without a running event.
    return EventLeaderboardCache::ReportedRank(item && item->IsEligibleForLeaderboard(),
                                               manager ? manager->leaderboardCache.Get() : nullptr);
}

}  // namespace AnalyticsEventUtils
