#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"

class AnalyticsEvent;
class EventGroupResponseNode;
class EventPrizeLootDescription;
class LocalPlayer;
class LootReward;
class TimeGroupDescription;

using LootRewards = std::vector<Ptr<LootReward>>;

/// The qualified prizes of ended events that wait to be shown, each with its final standings, oldest first.
template <class Prize, class Snapshot>
using WaitingSnapshots = std::vector<std::pair<Ptr<Prize>, Ptr<Snapshot>>>;

/// Takes the oldest pair out; false, with both outputs null, when none waits.
template <class Prize, class Snapshot>
bool TakeNextSnapshot(WaitingSnapshots<Prize, Snapshot>& snapshots, Ptr<Prize>& prize, Ptr<Snapshot>& snapshot) {
    prize = nullptr;
    snapshot = nullptr;
    if (snapshots.empty()) {
        return false;
    }
    prize = snapshots.front().first;
    snapshot = snapshots.front().second;
    snapshots.erase(snapshots.begin());
    return true;
}

/// What the final standings of an ended event mean for the prize that waits on them.
enum class SnapshotVerdict {
    /// 529: the server has not frozen them yet; ask again a poll period later.
    AskAgain,
    /// 528 (no group), or standings that leave the player out or below the threshold: the prize goes.
    Drop,
    /// Any other error, or an answer without scores: the prize waits for the next start.
    KeepForNextStart,
    /// The player earned a prize of his rank.
    Qualified,
};

/// The part of the bingo event's and the chef challenge's pending prizes that does not depend on the event.
namespace EventPendingPrizes {

/// When the run of the event's times that began at `start` ends; none without times, or for a run they do not hold.
std::optional<DateTime> EndOfRun(const TimeGroupDescription* times, DateTime start);
/// Seconds from that end to `now`; 0 without an end.
double SecondsSinceEnd(std::optional<DateTime> end, DateTime now);

/// Seconds to wait before the standings are asked for: a poll period after the end and, at the first ask, up to a
/// minute more at random, so that the players of a group do not all ask at once.
double SecondsUntilSnapshot(double pollSeconds, double secondsSinceEnd, bool withRandomDelay);

/// The verdict on one answer, logged unless qualified. No threshold (the event is gone from the game data) drops it.
SnapshotVerdict JudgeSnapshot(const EventGroupResponseNode& snapshot, std::string_view userId,
                              std::optional<int> pointsThreshold, std::string_view eventName);

/// Acts on a verdict, by asking again or dropping the prize; true only when the player qualified.
bool Settle(SnapshotVerdict verdict, const std::function<void()>& askAgain, const std::function<void()>& drop);

/// Credits the prize of the player's rank as pending rewards. No prize for the rank gives an empty list.
LootRewards CreditPrizeOfRank(LocalPlayer& owner, const EventPrizeLootDescription* prize, int rank,
                              AnalyticsEvent* source, std::string_view eventName);

}  // namespace EventPendingPrizes
