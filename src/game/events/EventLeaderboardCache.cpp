#include "game/events/EventLeaderboardCache.h"

#include "engine/base/TimeSpan.h"
#include "game/events/EventLeaderboardRanks.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/TimedEventNodes.h"

bool EventLeaderboardCache::CanRefresh() const {
    if (isRefreshing) {
        return true;
    }
    if (!IsPlayerEligible()) {
        return false;
    }
    return (NowUtc() - lastRefreshTime).TotalSeconds() >= PollSeconds();
}

void EventLeaderboardCache::Refresh() {
    if (isRefreshing || !CanRefresh()) {
        return;
    }
    lastRefreshTime = NowUtc();
    isRefreshing = true;
    SendRequest();
}

void EventLeaderboardCache::Reset() {
    response = nullptr;
    lastRefreshTime = DateTime::Min();
}

bool EventLeaderboardCache::HasScores() const {
    return response && !response->error && !response->scores.empty();
}

int EventLeaderboardCache::GetPlayerCount() const {
    return response ? static_cast<int>(response->scores.size()) : 0;
}

int EventLeaderboardCache::GetPlayerRank() const {
    if (!HasScores()) {
        return 0;
    }
    LeaderboardScores& scores = response->scores;
    EventLeaderboardRanks::SortByPoints(scores);
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? EventLeaderboardRanks::GetPlayerRank(scores, player->userId) : 0;
}

int EventLeaderboardCache::ReportedRank(bool eligible, const EventLeaderboardCache* cache) {
    if (!eligible) {
        return 0;
    }
    if (!cache || !cache->HasScores()) {
        return -1;
    }
    return cache->GetPlayerRank();
}

void EventLeaderboardCache::OnAnswer(EventGroupResponseNode* answer) {
    isRefreshing = false;
    response = answer;
    RefreshedEvent.Fire();
}
