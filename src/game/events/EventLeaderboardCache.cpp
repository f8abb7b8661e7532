/*
 * Reads player counts and ranks out of the last answer that the base cache holds. Ranking goes
 * through HasScores first and then leaves the ordering to EventLeaderboardRanks.
 */
#include "game/events/EventLeaderboardCache.h"

#include "game/events/EventLeaderboardRanks.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/TimedEventNodes.h"

EventGroupResponseNode* EventLeaderboardCache::Response() const {
    return As<EventGroupResponseNode>(LastAnswer());
}

bool EventLeaderboardCache::HasScores() const {
    const EventGroupResponseNode* response = Response();
    return response && !response->error && !response->scores.empty();
}

int EventLeaderboardCache::GetPlayerCount() const {
    const EventGroupResponseNode* response = Response();
    // Counts the entries even of an answer that carries an error, unlike the rank, which needs
    // HasScores.
    return response ? static_cast<int>(response->scores.size()) : 0;
}

int EventLeaderboardCache::GetPlayerRank() const {
    if (!HasScores()) {
        return 0;
    }
    LeaderboardScores& scores = Response()->scores;
    EventLeaderboardRanks::SortByPoints(scores);
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? EventLeaderboardRanks::GetPlayerRank(scores, player->userId) : 0;
}

int EventLeaderboardCache::ReportedRank(bool eligible, const EventLeaderboardCache* cache) {
    if (!eligible) {
        return 0;
    }
    if (!cache || !cache->HasScores()) {
        // Keeps missing standings (-1) apart from standings that do not list the player, for which
        // GetPlayerRank gives 0.
        return -1;
    }
    return cache->GetPlayerRank();
}
