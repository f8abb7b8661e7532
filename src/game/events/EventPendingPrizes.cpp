/*
 * Carries an ended event's prize from the end of its run to its rewards. The end gives the seconds
 * passed since, which shorten the first wait; the server's answer becomes a verdict, and Settle
 * turns that verdict into one of the caller's callbacks or a true result. Crediting is a separate
 * step that takes the rank. Nothing is stored here, so the caller keeps the prize and its
 * standings between steps.
 */
#include "game/events/EventPendingPrizes.h"

#include "engine/base/Log.h"
#include "game/events/EventLeaderboardRanks.h"
#include "game/events/EventLevelDescription.h"
#include "game/events/EventRun.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Loots.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/ServerErrorCodes.h"

namespace {

constexpr float kMaximumRandomDelaySeconds = 60;

}  // namespace

namespace EventPendingPrizes {

std::optional<DateTime> EndOfRun(const TimeGroupDescription* times, DateTime start) {
    return EventRun::End(times, start);
}

double SecondsSinceEnd(std::optional<DateTime> end, DateTime now) {
    return end ? (now - *end).TotalSeconds() : 0;
}

double SecondsUntilSnapshot(double pollSeconds, double secondsSinceEnd, bool withRandomDelay) {
    if (!withRandomDelay) {
        return pollSeconds;
    }
    // With a poll period of 300 and an end 120 seconds ago this gives 180 plus 0 to 60. For an end
    // further back than the period the sum can fall to 0 or below.
    return pollSeconds - secondsSinceEnd + Utils::RandomUtils::RangeFloat(0, kMaximumRandomDelaySeconds);
}

SnapshotVerdict JudgeSnapshot(const EventGroupResponseNode& snapshot, std::string_view userId,
                              std::optional<int> pointsThreshold, std::string_view eventName) {
    // An error settles the verdict before the scores are looked at, even if the answer carries
    // both.
    if (snapshot.error) {
        switch (snapshot.error->errorCode) {
            case ServerErrorCodes::SNAPSHOT_NOT_READY:
                return SnapshotVerdict::AskAgain;
            case ServerErrorCodes::GROUP_NOT_FOUND:
                return SnapshotVerdict::Drop;
            default:
                Log::Warning("The final standings of {} failed with {}; they are asked for again at the next start",
                             eventName, snapshot.error->errorCode);
                return SnapshotVerdict::KeepForNextStart;
        }
    }
    if (snapshot.scores.IsNull()) {
        Log::Warning("The final standings of {} came without scores; they are asked for again at the next start",
                     eventName);
        return SnapshotVerdict::KeepForNextStart;
    }
    const LeaderboardScoreNode* score = EventLeaderboardRanks::FindPlayerScore(snapshot.scores, userId);
    // Reaching the threshold exactly is enough: with 50 required, 50 points qualify and 49 drop
    // the prize.
    if (!pointsThreshold || !score || score->points < *pointsThreshold) {
        return SnapshotVerdict::Drop;
    }
    return SnapshotVerdict::Qualified;
}

// The callback runs before this returns. KeepForNextStart calls neither, which leaves the prize as
// it is.
bool Settle(SnapshotVerdict verdict, const std::function<void()>& askAgain, const std::function<void()>& drop) {
    switch (verdict) {
        case SnapshotVerdict::AskAgain:
            askAgain();
            return false;
        case SnapshotVerdict::Drop:
            drop();
            return false;
        case SnapshotVerdict::KeepForNextStart:
            return false;
        case SnapshotVerdict::Qualified:
            return true;
    }
    return false;
}

LootRewards CreditPrizeOfRank(LocalPlayer& owner, const EventPrizeLootDescription* prize, int rank,
                              AnalyticsEvent* source, std::string_view eventName) {
    // Ranks count from 1, so a rank of 0 yields no rewards even when a prize is passed.
    if (!prize || rank < 1) {
        Log::Warning("{} has no prize for rank {}: the box is empty", eventName, rank);
        return {};
    }
    return prize->CreateLoots()->AddPendingRewardsToPlayer(owner, source);
}

}  // namespace EventPendingPrizes
