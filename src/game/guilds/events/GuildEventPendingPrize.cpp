/*
 * Carries the prize of a finished club event from its arrival with the player to its payout or
 * removal. The postman takes up prizes held at start and those added later, waits until the event
 * has been over long enough, and asks GuildManager for the club's snapshot. The answer comes back
 * through an event, and Judge turns it into a verdict. A prize to be paid gets a menu action in
 * the queue, after a request for the other members' infos where the cache needs one. The rewards
 * themselves are credited in ClaimRewards, which also takes the item from its owner.
 */
#include "game/guilds/events/GuildEventPendingPrize.h"

#include "engine/base/Log.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/DroppedEventPrizes.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventPrizeLootDescription.h"
#include "game/guilds/events/GuildEventScripts.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/ServerSettings.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/server/requests/ServerRequest.h"

namespace {

// Upper end of the random part of the first wait. Players whose event ended at the same moment
// therefore ask at different times, spread over a minute.
constexpr float kMaximumRandomDelaySeconds = 60;

// Ids below 1 stand for no league and give null without a lookup. Judge and ClaimRewards both go
// through here, so they agree on which leagues exist.
LeagueDescription* FindLeague(int leagueId) {
    return leagueId < 1 ? nullptr : DescriptionDatabase::FindDescription<LeagueDescription>(leagueId);
}

// Entries may be null or lack an id, and both are passed over. Null means that the player is not
// listed, which Judge takes as a prize not earned.
const PlayerScoreSnapshotNode* FindScore(const GuildGroupSnapshotResponseNode& snapshot, const std::string& userId) {
    for (const PlayerScoreSnapshotNode* score : snapshot.playerScores) {
        if (score && score->id && *score->id == userId) {
            return score;
        }
    }
    return nullptr;
}

// A missing prize is a normal case and gives an empty list. The analytics event is handed on with
// the rewards, so it must not be sent before the last credit.
LootRewards Credit(const GuildEventPrizeLootDescription* prize, LocalPlayer& owner, AnalyticsEvent* event) {
    return prize ? prize->CreateLoots()->AddPendingRewardsToPlayer(owner, event) : LootRewards{};
}

}  // namespace

GuildEventDescription* GuildEventPendingPrizeItem::guildEventDescription() const {
    return DescriptionDatabase::FindDescription<GuildEventDescription>(guildEventId);
}

// An unknown event, one without times and one without an end all give 0, the same as an event that
// ended just now. The wait worked out from it is then the full one.
double GuildEventPendingPrizeItem::GetTimeSinceGuildEventEnd(DateTime now) const {
    const GuildEventDescription* event = guildEventDescription();
    const std::optional<DateTime> end =
        event && event->times ? event->times->GetActiveEndDateTime(startTime) : std::nullopt;
    return end ? (now - *end).TotalSeconds() : 0;
}

LootRewards GuildEventPrizeRewards::All() const {
    LootRewards all = eventRewards;
    all.insert(all.end(), leagueRewards.begin(), leagueRewards.end());
    return all;
}

// Credits both parts, then removes the item, sends the analytics event and journals the claim.
// Without an owner it returns empty rewards and does none of this. A part whose prize is not found
// stays empty, but the item is still removed and the claim still journalled, so callers should
// have a usable snapshot first.
GuildEventPrizeRewards GuildEventPendingPrizeItem::ClaimRewards(const GuildGroupSnapshotResponseNode& snapshot) {
    LocalPlayer* owner = Owner();
    if (!owner) {
        return {};
    }
    ZarvoAnalyticsEvent funnel(AnalyticsEventName::guildEventFunnel, owner);
    funnel.AddParam(AnalyticsEventParameter::guildEventFunnelStep, "Results Collected");
    GuildEventUtils::PopulateAnalyticsEvent(funnel, snapshot, guildEventId, owner);
    const int rank = GuildEventUtils::GetPlayerGuildRank(snapshot);
    const GuildEventDescription* event = guildEventDescription();
    GuildEventPrizeRewards rewards;
    rewards.eventRewards =
        Credit(event ? event->GetPrizeLootDescription(snapshot.leagueId, rank) : nullptr, *owner, &funnel);
    // The league's prize depends on the event too, through leaguePrizeLootsId, so both
    // descriptions are needed.
    if (const LeagueDescription* league = FindLeague(snapshot.leagueId); league && event) {
        rewards.leagueRewards =
            Credit(league->GetPrizeLootDescription(rank, event->leaguePrizeLootsId), *owner, &funnel);
    }
    // The owner may hold the last reference to this item. This one keeps it alive past RemoveItem,
    // because guildEventId and startTime are still read for the journal.
    const Ptr<GuildEventPendingPrizeItem> self = this;
    owner->RemoveItem(this, 1);
    funnel.Send();
    ValidationManager::Instance()->ClaimGuildEventRewards(guildEventId, startTime);
    return rewards;
}

void GuildEventPendingPrizeItem::RemoveRewards() {
    DropFromOwner(*this);
    ValidationManager::Instance()->RemoveGuildEventRewards(guildEventId, startTime);
}

const DroppedEventPrizes& GuildEventPendingPrizeItem::Drops() {
    static const DroppedEventPrizes drops("DroppedClubEventPrizes");
    return drops;
}

// Built from the event id and the start time, the same pair that identifies the prize in both
// journal calls.
std::string GuildEventPendingPrizeItem::DropName() const {
    return DroppedEventPrizes::PrizeName(guildEventId, startTime);
}

// The event id and the start time are all that is saved here; ends, ranks and rewards are worked
// out again from the game data and the snapshot. ReadSaveDataImpl must read back whatever is
// written here.
Ptr<ItemNode> GuildEventPendingPrizeItem::WriteSaveDataImpl() {
    const auto node = Make<GuildEventPendingPrizeItemNode>();
    node->guildEventId = guildEventId;
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    return node;
}

void GuildEventPendingPrizeItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<GuildEventPendingPrizeItemNode>(record);
    guildEventId = node.guildEventId;
    startTime = Utils::JsonSaveUtils::ReadDateTime(node.startTime);
}

// Does nothing unless the player being viewed is the local one, so no prize is asked about while
// another player's world is open.
void GuildEventPostmanManager::OnStarted() {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    LocalPlayer* player = MainController::GetLocalPlayer();
    GuildManager* guilds = GuildManager::Instance();
    if (!viewed || !viewed->IsLocal() || !player || !guilds) {
        return;
    }
    guilds->getGuildGroupSnapshotEvent.Subscribe(this, &GuildEventPostmanManager::OnGetGuildGroupSnapshotEvent);
    player->ItemAddedEvent.Subscribe(this, &GuildEventPostmanManager::OnItemAdded);
    // Comes before the loop, while prizes that the loop may drop again are still with the player.
    ForgetDropsNotHeld<GuildEventPendingPrizeItem>(*player);
    for (GuildEventPendingPrizeItem* prize : player->FindAllItemsWithType<GuildEventPendingPrizeItem>()) {
        OnPendingPrizeItemAdded(prize, true);
    }
}

// Cancels a player info request that is still running and takes back both subscriptions of
// OnStarted. The guild manager and the player are looked up again, since either may be gone by
// now.
void GuildEventPostmanManager::OnDestroyed() {
    RemoveInstance();
    if (getPlayersInfoRequest) {
        getPlayersInfoRequest->Cancel();
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getGuildGroupSnapshotEvent.UnsubscribeAll(this);
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->ItemAddedEvent.UnsubscribeAll(this);
    }
}

// Compares the event id alone, not the start time, so a prize left from an earlier run of the same
// event counts as well.
bool GuildEventPostmanManager::HasPendingPrizeItem(int guildEventId) const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return false;
    }
    for (const GuildEventPendingPrizeItem* prize : player->FindAllItemsWithType<GuildEventPendingPrizeItem>()) {
        if (prize->guildEventId == guildEventId) {
            return true;
        }
    }
    return false;
}

void GuildEventPostmanManager::OnItemAdded(Item::BaseItem* item, int /*count*/) {
    if (auto* prize = As<GuildEventPendingPrizeItem>(item)) {
        OnPendingPrizeItemAdded(prize, true);
    }
}

// Decides when to ask for the snapshot: at once, or after a wait. It is used for prizes found at
// start, for new ones, and again after a "not ready" answer, the last without the random delay. A
// prize that was dropped before ends here, ahead of any request.
void GuildEventPostmanManager::OnPendingPrizeItemAdded(GuildEventPendingPrizeItem* prize, bool withRandomDelay) {
    if (DropAgainIfDropped(*prize)) {
        return;
    }
    if (!prize->guildEventDescription()) {
        Log::Warning("A club event prize names event {}, which the game data do not have; it stays pending",
                     prize->guildEventId);
        return;
    }
    const double poll = ServerSettings().pollGuildGroupDuration;
    double wait = poll;
    if (withRandomDelay) {
        // The time since the end is taken off the wait, so a prize found late is not held up. With
        // a poll period of 30 and a random 20, an event that ended 40 seconds ago waits 20 + 30 -
        // 40 = 10 seconds, and one that ended 100 seconds ago gives -50 and is asked about at
        // once. Before the end the time is negative and makes the wait longer.
        wait = Utils::RandomUtils::RangeFloat(0, kMaximumRandomDelaySeconds) + poll -
               prize->GetTimeSinceGuildEventEnd(NowUtc());
    }
    if (wait > 0) {
        StartTask(AskForSnapshotAfter(prize, wait));
    } else if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->GetGuildGroupSnapshot(prize);
    }
}

// The prize is taken as a Ptr by value so that the suspended task keeps it alive. It may be
// claimed or dropped during the wait, so the owner is checked afterwards, and the guild manager is
// looked up only then.
Task GuildEventPostmanManager::AskForSnapshotAfter(Ptr<GuildEventPendingPrizeItem> prize, double seconds) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(NowUtc().AddSeconds(seconds));
    GuildManager* guilds = GuildManager::Instance();
    if (guilds && prize->Owner()) {
        guilds->GetGuildGroupSnapshot(prize);
    }
}

// Errors are judged first, and an answer with an error never reaches the score check. Keeping is
// the default for errors, so an unexpected code cannot cost the player the prize.
GuildEventPostmanManager::Verdict GuildEventPostmanManager::Judge(const GuildGroupSnapshotResponseNode& snapshot,
                                                                  const std::string& userId) {
    if (snapshot.error) {
        switch (snapshot.error->errorCode) {
            case ServerErrorCodes::SNAPSHOT_NOT_READY:
                return Verdict::AskAgain;
            case ServerErrorCodes::GROUP_NOT_FOUND:
                return Verdict::Drop;
            default:
                return Verdict::KeepPending;
        }
    }
    // An answer that lists no members' scores at all, or names a league that the game data lack, cannot tell what
    // the prize is.
    const LeagueDescription* league = FindLeague(snapshot.leagueId);
    // A list that is present but empty is not null: it passes on and ends in Drop, as the player
    // is not in it.
    if (snapshot.playerScores.IsNull() || !league) {
        return Verdict::KeepPending;
    }
    // The threshold itself is enough: with a prizeOrderThreshold of 5, a player with 5 orders is
    // paid, while one with 4, or one not listed, loses the prize.
    const PlayerScoreSnapshotNode* score = FindScore(snapshot, userId);
    return score && score->orders >= league->prizeOrderThreshold ? Verdict::Pay : Verdict::Drop;
}

// The prize may have lost its owner while the request was under way; such an answer is ignored. Of
// the verdicts, AskAgain alone starts another wait, and Pay alone goes on below the switch.
void GuildEventPostmanManager::OnGetGuildGroupSnapshotEvent(GuildGroupSnapshotResponseNode* snapshot,
                                                            GuildEventPendingPrizeItem* prize) {
    if (!prize || !prize->Owner() || !snapshot) {
        return;
    }
    const LocalPlayer* player = MainController::GetLocalPlayer();
    switch (Judge(*snapshot, player ? player->userId : "")) {
        case Verdict::AskAgain:
            OnPendingPrizeItemAdded(prize, false);
            return;
        case Verdict::Drop:
            prize->RemoveRewards();
            return;
        case Verdict::KeepPending:
            Log::Warning("The snapshot of club event {} cannot be used yet; it is asked for again at the next start",
                         prize->guildEventId);
            return;
        case Verdict::Pay:
            break;
    }
    ZarvoAnalyticsEvent funnel(AnalyticsEventName::guildEventFunnel, MainController::GetLocalPlayer());
    funnel.AddParam(AnalyticsEventParameter::guildEventFunnelStep, "Results Received");
    GuildEventUtils::PopulateAnalyticsEvent(funnel, *snapshot, prize->guildEventId, player);
    funnel.Send();
    LoadFriendNodes(prize, snapshot);
}

// Gathers the ids of the other members and asks for their infos if the cache reports invalidated
// ones. In the other cases, and when no user manager, cache or request is to be had, the prize
// action is queued straight away, so missing infos do not hold back the prize.
void GuildEventPostmanManager::LoadFriendNodes(GuildEventPendingPrizeItem* prize,
                                               GuildGroupSnapshotResponseNode* snapshot) {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    UserManager::Ids ids;
    for (const PlayerScoreSnapshotNode* score : snapshot->playerScores) {
        if (score && score->id && *score->id != player->userId) {
            ids.push_back(*score->id);
        }
    }
    // The answer may come long after this call returns, so the callback captures these two owning
    // pointers rather than the raw arguments.
    const Ptr<GuildEventPendingPrizeItem> keptPrize = prize;
    const Ptr<GuildGroupSnapshotResponseNode> keptSnapshot = snapshot;
    UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    if (!users || !cache || !cache->HasInvalidatedUserIds(ids, NowUtc())) {
        QueueGuildEventPrizeGameAction(keptPrize, keptSnapshot);
        return;
    }
    getPlayersInfoRequest = users->GetPlayersInfo(
        ids,
        [self = Ref<GuildEventPostmanManager>(this), keptPrize, keptSnapshot](const UserManager::Players&) {
            // The manager may be destroyed before the answer arrives, so the reference is tested
            // before use.
            if (self) {
                self->QueueGuildEventPrizeGameAction(keptPrize, keptSnapshot);
            }
        },
        true);
    if (!getPlayersInfoRequest) {
        QueueGuildEventPrizeGameAction(keptPrize, keptSnapshot);
    }
}

// Forgets the request first, so that OnDestroyed does not cancel one that is already done. Nothing
// is credited here: without a queue the prize simply stays with the player.
void GuildEventPostmanManager::QueueGuildEventPrizeGameAction(Ptr<GuildEventPendingPrizeItem> prize,
                                                              Ptr<GuildGroupSnapshotResponseNode> snapshot) {
    getPlayersInfoRequest = nullptr;
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<ShowGuildEventPrizeGameActionDescription>(prize, snapshot));
    }
}
