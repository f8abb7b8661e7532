/*
 * Turns the final leaderboard standing of a finished bingo event into loot, and gives the shared
 * EventPendingPrizeManager template its bingo-specific answers. A prize is identified by event id
 * and start time together, and that pair runs through the save record, the journal calls and the
 * drop name. Event times, prize tables and the points threshold are not stored with the prize but
 * looked up in the game data by id, so the code allows for an event that is not found there.
 * Claiming and dropping are the two ways out, and both tell the ValidationManager before the item
 * leaves its owner.
 */
#include "game/events/bingo/BingoEventPendingPrize.h"

#include <fmt/format.h>

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/DroppedEventPrizes.h"
#include "game/events/EventLeaderboardRanks.h"
#include "game/events/EventPendingPrizes.h"
#include "game/events/EventPlayersInfo.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventLeaderboardCache.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/ScriptGameActions.h"
#include "game/server/ServerSettings.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/ServerRequest.h"

Ptr<Item::BaseItem> BingoEventPendingPrizeItemDescription::CreateItem() {
    return CreateBingoEventPrizeItem();
}

Ptr<BingoEventPendingPrizeItem> BingoEventPendingPrizeItemDescription::CreateBingoEventPrizeItem() {
    return Make<BingoEventPendingPrizeItem>(this);
}

// Looks the event up anew on each call, since the item holds only the id. The callers here check
// for null, which means that the game data has no such event.
BingoEventItemDescription* BingoEventPendingPrizeItem::bingoEventItemDescription() const {
    return DescriptionDatabase::FindDescription<BingoEventItemDescription>(bingoEventId);
}

std::optional<DateTime> BingoEventPendingPrizeItem::GetEventEndTime() const {
    const BingoEventItemDescription* event = bingoEventItemDescription();
    // An unknown event passes null times on, and the optional result lets the caller tell "no
    // known end" from a real date.
    return EventPendingPrizes::EndOfRun(event ? event->times.Get() : nullptr, startTime);
}

double BingoEventPendingPrizeItem::GetTimeSinceEventEnd(DateTime now) const {
    return EventPendingPrizes::SecondsSinceEnd(GetEventEndTime(), now);
}

void BingoEventPendingPrizeItem::ClaimRewards(const BingoGroupResponseNode& snapshot, LootRewards& rewards) {
    rewards.clear();
    LocalPlayer* owner = Owner();
    // Without an owner nothing is journalled or credited, and the caller gets an empty list
    // because the rewards were cleared first.
    if (!owner) {
        return;
    }
    ValidationManager::Instance()->ClaimBingoEventPendingPrize(bingoEventId, startTime);
    const int rank = EventLeaderboardRanks::GetPlayerRank(snapshot.scores, owner->userId);
    const BingoEventItemDescription* event = bingoEventItemDescription();
    // Only a rank of 1 or more is looked up. With rank 0, or an event that the game data lacks,
    // the prize is null, yet the method still runs to its end: the item is used up and cannot be
    // claimed twice.
    const EventPrizeLootDescription* prize = event && rank > 0 ? event->GetPrizeLootDescription(rank) : nullptr;
    ZarvoAnalyticsEvent received(AnalyticsEventName::bingoRewardPrizeReceived, owner);
    rewards = EventPendingPrizes::CreditPrizeOfRank(*owner, prize, rank, &received,
                                                    fmt::format("Bingo event {}", bingoEventId));
    received.AddParam(AnalyticsEventParameter::bingoEventRank,
                      AnalyticsEventUtils::GetCachedBingoLeaderboardRank(owner));
    // The score is sent only when the snapshot lists the owner, so a missing entry does not show
    // up as a score of zero.
    if (const LeaderboardScoreNode* score = EventLeaderboardRanks::FindPlayerScore(snapshot.scores, owner->userId)) {
        received.AddParam(AnalyticsEventParameter::bingoEventScore, score->points);
    }
    received.Send();
    // RemoveItem may let go of the last other reference to this item. The local handle keeps the
    // object alive until the method returns.
    const Ptr<BingoEventPendingPrizeItem> self = this;
    owner->RemoveItem(this, 1);
}

void BingoEventPendingPrizeItem::RemoveRewards() {
    ValidationManager::Instance()->RemoveBingoEventPendingPrize(bingoEventId, startTime);
    DropFromOwner(*this);
}

const DroppedEventPrizes& BingoEventPendingPrizeItem::Drops() {
    // Built on the first call and then shared by all prizes, so they all use the same list of
    // drops.
    static const DroppedEventPrizes drops("DroppedBingoEventPrizes");
    return drops;
}

std::string BingoEventPendingPrizeItem::DropName() const {
    return DroppedEventPrizes::PrizeName(bingoEventId, startTime);
}

// Writes the two values that identify the prize. ReadSaveDataImpl must read the same fields with
// the matching date conversion, or a reloaded prize would name another run.
Ptr<ItemNode> BingoEventPendingPrizeItem::WriteSaveDataImpl() {
    const auto node = Make<BingoEventPendingPrizeItemNode>();
    node->eventId = bingoEventId;
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    return node;
}

void BingoEventPendingPrizeItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<BingoEventPendingPrizeItemNode>(record);
    bingoEventId = node.eventId;
    startTime = Utils::JsonSaveUtils::ReadDateTime(node.startTime);
}

// The header declares this instantiation extern, so the template's members are compiled here. The
// arguments must stay the same in both places.
template class EventPendingPrizeManager<BingoEventPendingPrizeManager, BingoEventPendingPrizeItem,
                                        BingoGroupResponseNode, BingoEventManager>;

double BingoEventPendingPrizeManager::PollSeconds() const {
    return ServerSettings().pollBingoEventGroupDuration;
}

double BingoEventPendingPrizeManager::SecondsSinceEnd(const BingoEventPendingPrizeItem& prize) const {
    return prize.GetTimeSinceEventEnd(NowUtc());
}

// An unknown event gives no threshold at all, which differs from a threshold of 0.
std::optional<int> BingoEventPendingPrizeManager::PointsThreshold(const BingoEventPendingPrizeItem& prize) const {
    const BingoEventItemDescription* event = prize.bingoEventItemDescription();
    return event ? std::optional(event->leaderboardPointsThreshold) : std::nullopt;
}

std::string BingoEventPendingPrizeManager::EventName(const BingoEventPendingPrizeItem& prize) const {
    return fmt::format("bingo event {}", prize.bingoEventId);
}

TaskWait BingoEventPendingPrizeManager::WaitFor(double seconds) const {
    // Turns the duration into a fixed UTC moment: a wait of 30 seconds asked for at 12:00:00 ends
    // at 12:00:30.
    return DateTimeManager::WaitUntilDateTimeUtc(NowUtc().AddSeconds(seconds));
}

void BingoEventPendingPrizeManager::QueueDisplay() {
    // Without a queue nothing is shown. The prize item is not touched here, so it stays with its
    // owner.
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<StartScriptGroupGameActionDescription>(ZarvoConstants::SCRIPT_BINGO_PRIZE));
    }
}
