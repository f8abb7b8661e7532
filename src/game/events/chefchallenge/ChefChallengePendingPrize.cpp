#include "game/events/chefchallenge/ChefChallengePendingPrize.h"

#include "game/analytics/ZarvoAnalyticsEvent.h"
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

ChefChallengeItemDescription* ChallengeDescription() {
    return DescriptionDatabase::FindDescription<ChefChallengeItemDescription>(ZarvoConstants::CHEF_CHALLENGE_ID);
}

}  // namespace

namespace ChefChallengeUtils {

int GetPlayerRankInLeaderboard(const std::vector<Ptr<LeaderboardScoreNode>>& scores, const LocalPlayer& player) {
    return EventLeaderboardRanks::GetPlayerRank(scores, player.userId);
}

}  // namespace ChefChallengeUtils

std::optional<DateTime> ChefChallengePendingPrizeItem::GetChefChallengeEndTime() const {
    const ChefChallengeItemDescription* challenge = ChallengeDescription();
    return challenge && challenge->times ? challenge->times->GetActiveEndDateTime(startTime) : std::nullopt;
}

double ChefChallengePendingPrizeItem::GetTimeSinceChallengeEnd(DateTime now) const {
    const std::optional<DateTime> end = GetChefChallengeEndTime();
    return end ? (now - *end).TotalSeconds() : 0;
}

void ChefChallengePendingPrizeItem::ClaimRewards(ChallengeGroupResponseNode& snapshot, LootRewards& rewards) {
    rewards.clear();
    LocalPlayer* owner = Owner();
    if (!owner) {
        return;
    }
    ValidationManager::Instance()->ClaimChefChallengePendingPrize(startTime);
    ZarvoAnalyticsEvent collected(AnalyticsEventName::challengeCollectEndPrize, owner);
    collected.AddParam(AnalyticsEventParameter::challengeIdString, Utils::TimeUtils::GetIso8601YearWeek(startTime));
    collected.AddParam(AnalyticsEventParameter::challengePersonalRankResult,
                       AnalyticsEventUtils::GetCachedChefChallengeLeaderboardRank(owner));
    if (const LeaderboardScoreNode* score = EventLeaderboardRanks::FindPlayerScore(snapshot.scores, owner->userId)) {
        collected.AddParam(AnalyticsEventParameter::challengePoints, score->points);
    }
    const int rank = ChefChallengeUtils::GetPlayerRankInLeaderboard(snapshot.scores, *owner);
    const ChefChallengeItemDescription* challenge = ChallengeDescription();
    const ChefChallengePrizeLootDescription* prize =
        challenge && rank > 0 ? challenge->GetPrizeLootDescription(rank) : nullptr;
    rewards = EventPendingPrizes::CreditPrizeOfRank(*owner, prize, rank, &collected, "The chef challenge");
    collected.Send();
    const Ptr<ChefChallengePendingPrizeItem> self = this;
    owner->RemoveItem(this, 1);
    RewardsClaimedEvent.Fire(this, &snapshot);
}

void ChefChallengePendingPrizeItem::RemoveRewards() {
    ValidationManager::Instance()->RemoveChefChallengePendingPrize(startTime);
    if (LocalPlayer* owner = Owner()) {
        const Ptr<ChefChallengePendingPrizeItem> self = this;
        owner->RemoveItem(this, 1);
    }
}

Ptr<ItemNode> ChefChallengePendingPrizeItem::WriteSaveDataImpl() {
    const auto node = Make<ChefChallengePendingPrizeItemNode>();
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    return node;
}

void ChefChallengePendingPrizeItem::ReadSaveDataImpl(const ItemNode& record) {
    startTime = Utils::JsonSaveUtils::ReadDateTime(RecordAs<ChefChallengePendingPrizeItemNode>(record).startTime);
}

void ChefChallengePendingPrizeManager::OnStarted() {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    LocalPlayer* player = MainController::GetLocalPlayer();
    ChefChallengeManager* manager = ChefChallengeManager::Instance();
    if (!viewed || !viewed->IsLocal() || !player || !manager) {
        return;
    }
    manager->getLeaderboardSnapshotEvent.Subscribe(this,
                                                   &ChefChallengePendingPrizeManager::OnGetLeaderboardSnapshotEvent);
    player->ItemAddedEvent.Subscribe(this, &ChefChallengePendingPrizeManager::OnItemAdded);
    for (ChefChallengePendingPrizeItem* prize : player->FindAllItemsWithType<ChefChallengePendingPrizeItem>()) {
        StartSnapshotWait(prize, true);
    }
}

void ChefChallengePendingPrizeManager::OnDestroyed() {
    RemoveInstance();
    if (getPlayersInfoRequest) {
        getPlayersInfoRequest->Cancel();
        getPlayersInfoRequest = nullptr;
    }
    if (ChefChallengeManager* manager = ChefChallengeManager::Instance()) {
        manager->getLeaderboardSnapshotEvent.UnsubscribeAll(this);
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->ItemAddedEvent.UnsubscribeAll(this);
        for (ChefChallengePendingPrizeItem* prize : player->FindAllItemsWithType<ChefChallengePendingPrizeItem>()) {
            prize->RewardsClaimedEvent.UnsubscribeAll(this);
        }
    }
}

void ChefChallengePendingPrizeManager::OnItemAdded(Item::BaseItem* item, int /*count*/) {
    if (auto* prize = As<ChefChallengePendingPrizeItem>(item)) {
        prize->RewardsClaimedEvent.Subscribe(this, &ChefChallengePendingPrizeManager::OnRewardsClaimed);
        StartSnapshotWait(prize, true);
    }
}

void ChefChallengePendingPrizeManager::StartSnapshotWait(ChefChallengePendingPrizeItem* prize, bool withRandomDelay) {
    const auto wait = static_cast<float>(EventPendingPrizes::SecondsUntilSnapshot(
        ServerSettings().pollChefChallengeGroupDuration, prize->GetTimeSinceChallengeEnd(NowUtc()), withRandomDelay));
    if (wait > 0) {
        StartTask(AskForSnapshotAfter(prize, wait));
    } else if (ChefChallengeManager* manager = ChefChallengeManager::Instance()) {
        manager->GetLeaderboardSnapshot(prize);
    }
}

Task ChefChallengePendingPrizeManager::AskForSnapshotAfter(Ptr<ChefChallengePendingPrizeItem> prize, float seconds) {
    co_await Seconds(seconds);
    ChefChallengeManager* manager = ChefChallengeManager::Instance();
    if (manager && prize->Owner()) {
        manager->GetLeaderboardSnapshot(prize);
    }
}

void ChefChallengePendingPrizeManager::OnGetLeaderboardSnapshotEvent(ChallengeGroupResponseNode* snapshot,
                                                                     ChefChallengePendingPrizeItem* prize) {
    if (!MainController::IsPlaying() || !prize || !prize->Owner()) {
        return;
    }
    const ChefChallengeItemDescription* challenge = ChallengeDescription();
    const std::optional<int> threshold =
        challenge ? std::optional(challenge->leaderboardPointsThreshold) : std::nullopt;
    const SnapshotVerdict verdict =
        EventPendingPrizes::JudgeSnapshot(*snapshot, prize->Owner()->userId, threshold, "the chef challenge");
    if (!EventPendingPrizes::Settle(
            verdict, [&] { StartSnapshotWait(prize, false); }, [&] { prize->RemoveRewards(); })) {
        return;
    }
    snapshots.emplace_back(prize, snapshot);
    getPlayersInfoRequest =
        LoadEventPlayersInfo(snapshot->scores, [self = Ref<ChefChallengePendingPrizeManager>(this)] {
            if (self) {
                self->QueueEndDisplay();
            }
        });
}

void ChefChallengePendingPrizeManager::OnRewardsClaimed(ChefChallengePendingPrizeItem* prize,
                                                        ChallengeGroupResponseNode* snapshot) {
    prize->RewardsClaimedEvent.UnsubscribeAll(this);
    PendingPrizeItemClaimedEvent.Fire(snapshot);
}

void ChefChallengePendingPrizeManager::QueueEndDisplay() {
    getPlayersInfoRequest = nullptr;
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<ShowChefChallengeEndGameActionDescription>());
    }
}

bool ChefChallengePendingPrizeManager::GetAndRemoveNextSnapshot(Ptr<ChefChallengePendingPrizeItem>& pendingPrizeItem,
                                                                Ptr<ChallengeGroupResponseNode>& snapshot) {
    return TakeNextSnapshot(snapshots, pendingPrizeItem, snapshot);
}
