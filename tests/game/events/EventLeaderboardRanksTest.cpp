/*
 * Checks how leaderboard ranks are worked out from points: SortByPoints puts the highest first,
 * DenseRanks numbers a sorted list, and GetPlayerRank finds one user's number in a list of any
 * order.
 */
#include <gmock/gmock.h>

#include "game/events/EventLeaderboardRanks.h"
#include "game/server/records/TimedEventNodes.h"

using testing::ElementsAre;

namespace {

// Keeps the entries in the order given, so a test can start from an unsorted list.
LeaderboardScores Scores(std::initializer_list<std::pair<const char*, int>> entries) {
    LeaderboardScores scores;
    for (const auto& [userId, points] : entries) {
        auto score = Make<LeaderboardScoreNode>();
        score->userId = userId;
        score->points = points;
        scores.push_back(score);
    }
    return scores;
}

TEST(EventLeaderboardRanks, EqualPointsShareARankAndTheNextScoreTakesTheNextNumber) {
    LeaderboardScores scores = Scores({{"c", 90}, {"a", 100}, {"d", 80}, {"b", 90}});
    EventLeaderboardRanks::SortByPoints(scores);
    EXPECT_EQ(scores.front()->userId, "a");
    // Sorted, the points are 100, 90, 90, 80. The two 90s share rank 2 and 80 takes 3, not 4.
    EXPECT_THAT(EventLeaderboardRanks::DenseRanks(scores), ElementsAre(1, 2, 2, 3));
    EXPECT_EQ(EventLeaderboardRanks::GetPlayerRank(scores, "b"), 2);
    EXPECT_EQ(EventLeaderboardRanks::GetPlayerRank(scores, "d"), 3);
    // Rank 0 means that the user is not in the list.
    EXPECT_EQ(EventLeaderboardRanks::GetPlayerRank(scores, "nobody"), 0);
    EXPECT_EQ(EventLeaderboardRanks::FindPlayerScore(scores, "nobody"), nullptr);
}

TEST(EventLeaderboardRanks, RanksFromACopyAndLeavesTheGivenOrder) {
    const LeaderboardScores scores = Scores({{"low", 1}, {"high", 5}});
    EXPECT_EQ(EventLeaderboardRanks::GetPlayerRank(scores, "high"), 1);
    // The lower score still comes first, so the ranking did not sort the caller's list.
    EXPECT_EQ(scores.front()->userId, "low");
}

}  // namespace
