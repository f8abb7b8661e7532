#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/events/EventPendingPrizeManager.h"
#include "game/items/BaseItem.h"

class ChallengeGroupResponseNode;
class LeaderboardScoreNode;
class LocalPlayer;
class DroppedEventPrizes;
class LootReward;
class ServerRequest;

using LootRewards = std::vector<Ptr<LootReward>>;

/// The leaderboard prize of one ended chef challenge, until it is claimed or dropped. The server keeps it with the
/// player, so an unsettled prize is taken up again at the next start.
class ChefChallengePendingPrizeItem : public Item::BaseItem {
public:
    explicit ChefChallengePendingPrizeItem(ItemDescription* description) : BaseItem(description) {}

    std::optional<DateTime> GetChefChallengeEndTime() const;
    /// 0 without an end.
    double GetTimeSinceChallengeEnd(DateTime now) const;

    /// Journals the claim, then credits the prize of the owner's rank, which may be none, and leaves the owner.
    void ClaimRewards(ChallengeGroupResponseNode& snapshot, LootRewards& rewards);
    /// Journals the drop and leaves the owner. The device keeps a note of it, so that it holds even when the game is
    /// not saved before it ends, as while a script runs.
    void RemoveRewards();

    /// The drops of these prizes that the device keeps, and this one's name among them.
    static const DroppedEventPrizes& Drops();
    std::string DropName() const;

    Event<ChefChallengePendingPrizeItem*, ChallengeGroupResponseNode*> RewardsClaimedEvent;

    DateTime startTime = DateTime::UnixEpoch();

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;
};

class ChefChallengeManager;
class ChefChallengePendingPrizeManager;
extern template class EventPendingPrizeManager<ChefChallengePendingPrizeManager, ChefChallengePendingPrizeItem,
                                               ChallengeGroupResponseNode, ChefChallengeManager>;

/// Asks for the final standings of each ended challenge once the server has frozen them, and has the prize menus
/// shown for each prize that the player qualified for.
///  - 529 (not ready) asks again a poll period later, 528 (no group) drops the prize, any other error or an answer
///    without scores leaves it for the next start.
class ChefChallengePendingPrizeManager
    : public EventPendingPrizeManager<ChefChallengePendingPrizeManager, ChefChallengePendingPrizeItem,
                                      ChallengeGroupResponseNode, ChefChallengeManager> {
public:
    void OnCreated() override { RegisterInstance(); }
    void OnDestroyed() override;

    Event<ChallengeGroupResponseNode*> PendingPrizeItemClaimedEvent;

private:
    friend EventPendingPrizeManager;

    double PollSeconds() const;
    double SecondsSinceEnd(const ChefChallengePendingPrizeItem& prize) const;
    std::optional<int> PointsThreshold(const ChefChallengePendingPrizeItem& prize) const;
    std::string EventName(const ChefChallengePendingPrizeItem& prize) const;
    TaskWait WaitFor(double seconds) const;
    bool TakesSnapshots() const;
    void OnPrizeAdded(ChefChallengePendingPrizeItem& prize);
    void OnRewardsClaimed(ChefChallengePendingPrizeItem* prize, ChallengeGroupResponseNode* snapshot);
    void QueueDisplay();
};

namespace ChefChallengeUtils {
/// The player's dense rank among the scores, from a sorted copy; 0 when he is not listed.
int GetPlayerRankInLeaderboard(const std::vector<Ptr<LeaderboardScoreNode>>& scores, const LocalPlayer& player);
}  // namespace ChefChallengeUtils
