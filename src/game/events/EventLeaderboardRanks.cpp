/*
 * Sorts leaderboard scores and numbers them with dense ranks. DenseRanks compares each entry just
 * with the one before it, so it needs the order that SortByPoints makes; GetPlayerRank runs both
 * on its own copy.
 */
#include "game/events/EventLeaderboardRanks.h"

#include <algorithm>

#include "game/server/records/TimedEventNodes.h"

namespace EventLeaderboardRanks {

void SortByPoints(LeaderboardScores& scores) {
    std::ranges::stable_sort(scores, [](const LeaderboardScoreNode* a, const LeaderboardScoreNode* b) {
        if (!a || !b) {
            // A real entry goes before a null one, and two nulls count as equal, which keeps the
            // order consistent as the sort requires.
            return a && !b;
        }
        return a->points > b->points;
    });
}

std::vector<int> DenseRanks(const LeaderboardScores& sortedScores) {
    std::vector<int> ranks;
    ranks.reserve(sortedScores.size());
    int rank = 0;
    const LeaderboardScoreNode* previous = nullptr;
    for (const LeaderboardScoreNode* score : sortedScores) {
        // The first entry opens rank 1, and after it just a real drop in points raises the rank. A
        // null after a score shares that score's rank: 50, null gives 1, 1.
        if (!previous || (score && score->points < previous->points)) {
            ++rank;
        }
        ranks.push_back(rank);
        previous = score ? score : previous;
    }
    return ranks;
}

int GetPlayerRank(const LeaderboardScores& scores, std::string_view userId) {
    // Copies the list of handles, so the caller's order stays as it was. Ranks and sorted entries
    // then match by index.
    LeaderboardScores sorted = scores;
    SortByPoints(sorted);
    const std::vector<int> ranks = DenseRanks(sorted);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i] && sorted[i]->userId == userId) {
            return ranks[i];
        }
    }
    return 0;
}

LeaderboardScoreNode* FindPlayerScore(const LeaderboardScores& scores, std::string_view userId) {
    const auto found = std::ranges::find_if(
        scores, [&](const LeaderboardScoreNode* score) { return score && score->userId == userId; });
    return found == scores.end() ? nullptr : found->Get();
}

}  // namespace EventLeaderboardRanks
