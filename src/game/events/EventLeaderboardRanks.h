#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Handles.h"

class LeaderboardScoreNode;

using LeaderboardScores = std::vector<Ptr<LeaderboardScoreNode>>;

/// The ranking of the timed events' leaderboards, where equal points share a rank and the next lower score takes the
/// next whole number: 100, 90, 90, 80 rank 1, 2, 2, 3.
namespace EventLeaderboardRanks {

/// Highest first; entries with equal points keep their order. Null entries go last.
void SortByPoints(LeaderboardScores& scores);
/// The rank of each entry of an already sorted list.
std::vector<int> DenseRanks(const LeaderboardScores& sortedScores);
/// The player's rank, from a sorted copy; 0 when he is not listed.
int GetPlayerRank(const LeaderboardScores& scores, std::string_view userId);
/// Null when he is not listed.
LeaderboardScoreNode* FindPlayerScore(const LeaderboardScores& scores, std::string_view userId);

}  // namespace EventLeaderboardRanks
