#pragma once

#include "game/events/EventLeaderboardCache.h"

class BingoEventManager;
class BingoGroupResponseNode;
class LocalPlayer;

extern template class EventManagerLeaderboardCache<BingoEventManager, BingoGroupResponseNode>;

/// The bingo event's group during a running event, asked for through the bingo event manager.
class BingoEventLeaderboardCache : public EventManagerLeaderboardCache<BingoEventManager, BingoGroupResponseNode> {
public:
    BingoGroupResponseNode* BingoResponse() const { return TypedResponse(); }

protected:
    bool IsPlayerEligible() const override;
    int PollSeconds() const override;
};

namespace AnalyticsEventUtils {
/// The player's dense rank in the cache: 0 without a running event or below its threshold, -1 with no scores cached.
int GetCachedBingoLeaderboardRank(LocalPlayer* player);
}  // namespace AnalyticsEventUtils
