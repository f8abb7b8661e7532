#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/BaseItem.h"

class ChallengeGroupResponseNode;
class LeaderboardScoreNode;
class LocalPlayer;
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
    /// Journals the drop and leaves the owner.
    void RemoveRewards();

    Event<ChefChallengePendingPrizeItem*, ChallengeGroupResponseNode*> RewardsClaimedEvent;

    DateTime startTime = DateTime::UnixEpoch();

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;
};

/// Asks for the final standings of each ended challenge once the server has frozen them, and has the prize menus
/// shown for each prize that the player qualified for.
///  - 529 (not ready) asks again a poll period later, 528 (no group) drops the prize, any other error or an answer
///    without scores leaves it for the next start.
class ChefChallengePendingPrizeManager : public Utils::SingletonBehaviour<ChefChallengePendingPrizeManager> {
public:
    void OnCreated() override { RegisterInstance(); }
    void OnStarted() override;
    void OnDestroyed() override;

    /// The oldest qualified prize with its snapshot; false when none waits.
    bool GetAndRemoveNextSnapshot(Ptr<ChefChallengePendingPrizeItem>& pendingPrizeItem,
                                  Ptr<ChallengeGroupResponseNode>& snapshot);
    bool HasSnapshots() const { return !snapshots.empty(); }

    Event<ChallengeGroupResponseNode*> PendingPrizeItemClaimedEvent;

private:
    void OnItemAdded(Item::BaseItem* item, int count);
    void StartSnapshotWait(ChefChallengePendingPrizeItem* prize, bool withRandomDelay);
    Task AskForSnapshotAfter(Ptr<ChefChallengePendingPrizeItem> prize, float seconds);
    void OnGetLeaderboardSnapshotEvent(ChallengeGroupResponseNode* snapshot, ChefChallengePendingPrizeItem* prize);
    void OnRewardsClaimed(ChefChallengePendingPrizeItem* prize, ChallengeGroupResponseNode* snapshot);
    void QueueEndDisplay();

    std::vector<std::pair<Ptr<ChefChallengePendingPrizeItem>, Ptr<ChallengeGroupResponseNode>>> snapshots;
    Ptr<ServerRequest> getPlayersInfoRequest;
};

namespace ChefChallengeUtils {
/// The player's dense rank among the scores, from a sorted copy; 0 when he is not listed.
int GetPlayerRankInLeaderboard(const std::vector<Ptr<LeaderboardScoreNode>>& scores, const LocalPlayer& player);
}  // namespace ChefChallengeUtils
