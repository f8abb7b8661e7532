#pragma once

#include "game/events/EventLeaderboardCache.h"

class BingoGroupResponseNode;
class LocalPlayer;

/// The bingo event's group during a running event, asked for through the bingo event manager.
class BingoEventLeaderboardCache : public EventLeaderboardCache {
public:
    void OnDestroyed() override;

    BingoGroupResponseNode* BingoResponse() const;

protected:
    bool IsPlayerEligible() const override;
    int PollSeconds() const override;
    void SendRequest() override;

private:
    void OnGetLeaderboardEvent(BingoGroupResponseNode* answer);
};

namespace AnalyticsEventUtils {
/// The player's dense rank in the cache: 0 without a running event or below its threshold, -1 with no scores cached.
int GetCachedBingoLeaderboardRank(LocalPlayer* player);
}  // namespace AnalyticsEventUtils
