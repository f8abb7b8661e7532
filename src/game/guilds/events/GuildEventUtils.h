#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Handles.h"

class AnalyticsEvent;
class GuildSummary;
class GuildGroupSnapshotResponseNode;
class LocalPlayer;
class PlayerScoreSnapshotNode;

/// The club events' rules of prizes, ranks and the order of scores.
namespace GuildEventUtils {

/// Orders still to serve for the prize: the league's threshold less the orders served. No club leaves 1 to serve;
/// a club without a known league needs none.
int GetEligibleForPrizeOrdersLeft(const GuildSummary* guild, const LocalPlayer& player);
bool IsPlayerEligibleForPrize(const GuildSummary* guild, const LocalPlayer& player);
/// From 1; 0 when the club is not listed.
int GetPlayerGuildRank(const GuildGroupSnapshotResponseNode& snapshot);
/// Less than zero when `a` goes first: more points, then, when both players are known, the full name.
int ComparePlayerScores(const PlayerScoreSnapshotNode& a, const PlayerScoreSnapshotNode& b);
/// More points first; equal points by full name when both players are known, else as they come.
void SortScores(std::vector<Ptr<PlayerScoreSnapshotNode>>& scores);
void PopulateAnalyticsEvent(AnalyticsEvent& event, const GuildGroupSnapshotResponseNode& snapshot, int guildEventId,
                            const LocalPlayer* player);
/// What leaving the club costs now: "LoseEventBadge" while the running event's prize is earned, "LosePrize" while
/// a finished one's waits; none otherwise.
std::optional<std::string> LeaveWarningTextId();
/// The club event's fields of an order's event.
void PopulateOrderAnalyticsEvent(AnalyticsEvent& event);

}  // namespace GuildEventUtils
