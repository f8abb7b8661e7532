/*
 * Turns the standings of an ended challenge into a prize for the player and then settles that
 * prize. The manager's private methods answer the questions of its base template: how long to
 * wait, how long ago a run ended, which points threshold holds and how to show the result. A claim
 * runs from the item to its owner and back through RewardsClaimedEvent to the manager, which
 * passes the standings on. The start time ties it all together: the run's end, the journal
 * entries, the analytics week, the drop name and the save record are derived from it.
 */
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/DroppedEventPrizes.h"
#include "game/events/EventLeaderboardRanks.h"
#include "game/events/EventPendingPrizes.h"
#include "game/events/EventPlayersInfo.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeLeaderboardCache.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/events/chefchallenge/ChefChallengeScripts.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/ServerSettings.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/ServerRequest.h"

namespace {

// Null when the data has no such description; each caller allows for that.
ChefChallengeItemDescription* ChallengeDescription() {
    return DescriptionDatabase::FindDescription<ChefChallengeItemDescription>(ZarvoConstants::CHEF_CHALLENGE_ID);
}

}  // namespace

namespace ChefChallengeUtils {

int GetPlayerRankInLeaderboard(const std::vector<Ptr<LeaderboardScoreNode>>& scores, const LocalPlayer& player) {
    return EventLeaderboardRanks::GetPlayerRank(scores, player.userId);
}

}  // namespace ChefChallengeUtils

// The end is not saved but worked out from the description's times at each call, so a change to
// those times also moves the end of prizes already held.
std::optional<DateTime> ChefChallengePendingPrizeItem::GetChefChallengeEndTime() const {
    const ChefChallengeItemDescription* challenge = ChallengeDescription();
    return EventPendingPrizes::EndOfRun(challenge ? challenge->times.Get() : nullptr, startTime);
}

double ChefChallengePendingPrizeItem::GetTimeSinceChallengeEnd(DateTime now) const {
    return EventPendingPrizes::SecondsSinceEnd(GetChefChallengeEndTime(), now);
}

// The list is emptied before the owner is checked, so a caller never sees old rewards, even when
// nothing is claimed.
void ChefChallengePendingPrizeItem::ClaimRewards(ChallengeGroupResponseNode& snapshot, LootRewards& rewards) {
    rewards.clear();
    LocalPlayer* owner = Owner();
    if (!owner) {
        return;
    }
    ValidationManager::Instance()->ClaimChefChallengePendingPrize(startTime);
    ZarvoAnalyticsEvent collected(AnalyticsEventName::challengeCollectEndPrize, owner);
    // ISO weeks have their own year, so a start close to New Year can be reported under the
    // neighbouring year.
    collected.AddParam(AnalyticsEventParameter::challengeIdString, Utils::TimeUtils::GetIso8601YearWeek(startTime));
    // The reported rank comes from the leaderboard cache, while the prize below goes by the rank
    // in the snapshot.
    collected.AddParam(AnalyticsEventParameter::challengePersonalRankResult,
                       AnalyticsEventUtils::GetCachedChefChallengeLeaderboardRank(owner));
    // A player who is not listed sends no points parameter at all, rather than 0.
    if (const LeaderboardScoreNode* score = EventLeaderboardRanks::FindPlayerScore(snapshot.scores, owner->userId)) {
        collected.AddParam(AnalyticsEventParameter::challengePoints, score->points);
    }
    const int rank = ChefChallengeUtils::GetPlayerRankInLeaderboard(snapshot.scores, *owner);
    const ChefChallengeItemDescription* challenge = ChallengeDescription();
    // Rank 0 means not listed and must not reach the prize lookup. The credit call below still
    // runs with a null prize.
    const ChefChallengePrizeLootDescription* prize =
        challenge && rank > 0 ? challenge->GetPrizeLootDescription(rank) : nullptr;
    rewards = EventPendingPrizes::CreditPrizeOfRank(*owner, prize, rank, &collected, "The chef challenge");
    // Sent only now because the credit call is handed the event as well.
    collected.Send();
    // The owner may hold the last reference to this item. Without this one, RemoveItem could
    // destroy it before the event below is fired.
    const Ptr<ChefChallengePendingPrizeItem> self = this;
    owner->RemoveItem(this, 1);
    RewardsClaimedEvent.Fire(this, &snapshot);
}

// Fires no RewardsClaimedEvent itself, so listeners to claims do not take a drop for one.
void ChefChallengePendingPrizeItem::RemoveRewards() {
    ValidationManager::Instance()->RemoveChefChallengePendingPrize(startTime);
    DropFromOwner(*this);
}

// Built at the first call and shared by all prizes afterwards.
const DroppedEventPrizes& ChefChallengePendingPrizeItem::Drops() {
    static const DroppedEventPrizes drops("DroppedChefChallengePrizes");
    return drops;
}

std::string ChefChallengePendingPrizeItem::DropName() const {
    return DroppedEventPrizes::PrizeName(ZarvoConstants::CHEF_CHALLENGE_ID, startTime);
}

Ptr<ItemNode> ChefChallengePendingPrizeItem::WriteSaveDataImpl() {
    const auto node = Make<ChefChallengePendingPrizeItemNode>();
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    return node;
}

void ChefChallengePendingPrizeItem::ReadSaveDataImpl(const ItemNode& record) {
    startTime = Utils::JsonSaveUtils::ReadDateTime(RecordAs<ChefChallengePendingPrizeItemNode>(record).startTime);
}

// The header declares this instantiation extern, so other files rely on the template code
// generated here and would fail to link without it.
template class EventPendingPrizeManager<ChefChallengePendingPrizeManager, ChefChallengePendingPrizeItem,
                                        ChallengeGroupResponseNode, ChefChallengeManager>;

// The prizes belong to the player and can outlive the manager, so their events must let go of it
// here.
void ChefChallengePendingPrizeManager::OnDestroyed() {
    EventPendingPrizeManager::OnDestroyed();
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        for (ChefChallengePendingPrizeItem* prize : player->FindAllItemsWithType<ChefChallengePendingPrizeItem>()) {
            prize->RewardsClaimedEvent.UnsubscribeAll(this);
        }
    }
}

double ChefChallengePendingPrizeManager::PollSeconds() const {
    return ServerSettings().pollChefChallengeGroupDuration;
}

double ChefChallengePendingPrizeManager::SecondsSinceEnd(const ChefChallengePendingPrizeItem& prize) const {
    return prize.GetTimeSinceChallengeEnd(NowUtc());
}

// Empty without a description, which the caller can tell apart from a threshold of 0.
std::optional<int> ChefChallengePendingPrizeManager::PointsThreshold(
    const ChefChallengePendingPrizeItem& /*prize*/) const {
    const ChefChallengeItemDescription* challenge = ChallengeDescription();
    return challenge ? std::optional(challenge->leaderboardPointsThreshold) : std::nullopt;
}

std::string ChefChallengePendingPrizeManager::EventName(const ChefChallengePendingPrizeItem& /*prize*/) const {
    return "the chef challenge";
}

// A float holds whole seconds exactly up to 16,777,216, about 194 days; longer waits are rounded.
TaskWait ChefChallengePendingPrizeManager::WaitFor(double seconds) const {
    return Seconds(static_cast<float>(seconds));
}

bool ChefChallengePendingPrizeManager::TakesSnapshots() const {
    return MainController::IsPlaying();
}

void ChefChallengePendingPrizeManager::OnPrizeAdded(ChefChallengePendingPrizeItem& prize) {
    prize.RewardsClaimedEvent.Subscribe(this, &ChefChallengePendingPrizeManager::OnRewardsClaimed);
}

// The prize has already left its owner, so OnDestroyed would no longer find it among the player's
// items. The subscription therefore has to end here.
void ChefChallengePendingPrizeManager::OnRewardsClaimed(ChefChallengePendingPrizeItem* prize,
                                                        ChallengeGroupResponseNode* snapshot) {
    prize->RewardsClaimedEvent.UnsubscribeAll(this);
    PendingPrizeItemClaimedEvent.Fire(snapshot);
}

void ChefChallengePendingPrizeManager::QueueDisplay() {
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<ShowChefChallengeEndGameActionDescription>());
    }
}
