/*
 * Limits how often a leaderboard is requested, using the time of the last request and an in-flight
 * flag that OnAnswer clears.
 */
#include "game/events/LeaderboardCache.h"

#include "engine/base/TimeSpan.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/server/records/ResponseNodes.h"

bool LeaderboardCache::CanRefresh() const {
    if (isRefreshing) {
        return true;
    }
    if (!IsPlayerEligible()) {
        return false;
    }
    return (NowUtc() - lastRefreshTime).TotalSeconds() >= PollSeconds();
}

void LeaderboardCache::Refresh() {
    if (isRefreshing || !CanRefresh()) {
        return;
    }
    // The period counts from the sending, not from the answer.
    lastRefreshTime = NowUtc();
    isRefreshing = true;
    SendRequest();
}

void LeaderboardCache::Reset() {
    lastAnswer = nullptr;
    lastRefreshTime = DateTime::Min();
}

void LeaderboardCache::OnAnswer(ServerResponseNode* answer) {
    // Cleared before the event fires, so listeners already see the refresh as finished.
    isRefreshing = false;
    lastAnswer = answer;
    RefreshedEvent.Fire();
}
