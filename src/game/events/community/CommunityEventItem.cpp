/*
 * Holds one player's run of a community event: the points towards the current personal level, the
 * open orders and the start time. A run goes from StartCommunityEvent through TryContribute and
 * TryLevelUp calls to StopCommunityEvent, which settles the global rewards and removes the item.
 * These steps change what the player owns, report to analytics and write to the journal. When
 * contributing or levelling up, the analytics values are read before the points change, so the
 * order of lines matters. The start time identifies the run in the score cache and in the final
 * claim.
 */
#include "game/events/community/CommunityEventItem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/EventRun.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/TimedEventNodes.h"

namespace {

// The manager is used without a check, so it must exist before a run is started, advanced or
// stopped.
ValidationManager& Journal() {
    return *ValidationManager::Instance();
}

JsonValue Nullable(std::optional<double> value) {
    return value ? JsonValue(*value) : JsonValue();
}

}  // namespace

Ptr<Utils::JsonNode> CommunityEventOrderIngredient::WriteSaveData() {
    const auto node = Make<CommunityEventOrderIngredientNode>();
    node->ingredientId = ingredientDescription ? ingredientDescription->ingredientItemDescriptionId() : 0;
    node->count = count;
    node->orderId = orderId;
    return node;
}

// Restores the numbers only. The saved ingredientId has to be resolved through the event's
// description, which CommunityEventItem::ReadSaveDataImpl does by creating the order anew.
void CommunityEventOrderIngredient::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<CommunityEventOrderIngredientNode>(record);
    count = node.count;
    orderId = node.orderId;
}

Ptr<CommunityEventOrderIngredientNode> CommunityEventOrderIngredient::GetOrderIngredientNode() {
    return As<CommunityEventOrderIngredientNode>(WriteSaveData());
}

CommunityEventDescription* CommunityEventItem::communityEventDescription() const {
    return As<CommunityEventDescription>(description);
}

void CommunityEventItem::SetPoints(int value) {
    if (points != value) {
        points = value;
        PointsUpdatedEvent.Fire();
    }
}

// Fills in level 1 on first use, which covers a new run as well as a saved level the event does
// not have. The result is still null when the event has no level 1.
CommunityEventLevelDescription* CommunityEventItem::LevelDescription() const {
    if (!levelDescription) {
        const CommunityEventDescription* event = communityEventDescription();
        levelDescription = event ? event->GetPersonalLevelDescription(1) : nullptr;
    }
    return levelDescription;
}

int CommunityEventItem::Level() const {
    const CommunityEventLevelDescription* level = LevelDescription();
    return level ? level->level : 1;
}

// Adds back the points that passed levels took away. At level 3 with 40 points, after levels of
// 100 and 150, the total is 290.
int CommunityEventItem::GetCumulativePoints() const {
    int total = points;
    const CommunityEventDescription* event = communityEventDescription();
    for (int level = 1; event && level < Level(); ++level) {
        if (const CommunityEventLevelDescription* passed = event->GetPersonalLevelDescription(level)) {
            total += passed->points;
        }
    }
    return total;
}

bool CommunityEventItem::HasReachedBadgePoints() const {
    const CommunityEventDescription* event = communityEventDescription();
    return event && GetCumulativePoints() >= event->badgePoints;
}

bool CommunityEventItem::IsMaxLevel() const {
    const CommunityEventDescription* event = communityEventDescription();
    // Both sides point into the event's own list of levels, so comparing addresses is enough. A
    // missing event, or one without levels, counts as the highest level too, which keeps
    // CanLevelUp false.
    return !event || LevelDescription() == event->GetMaxPersonalLevel();
}

bool CommunityEventItem::CanLevelUp() const {
    return !IsMaxLevel() && LevelDescription() && points >= LevelDescription()->points;
}

std::optional<DateTime> CommunityEventItem::GetExpireTime() const {
    const CommunityEventDescription* event = communityEventDescription();
    return EventRun::End(event ? event->times.Get() : nullptr, startTime);
}

std::optional<double> CommunityEventItem::GetExpireTimeLeftInSeconds(DateTime now) const {
    return EventRun::SecondsLeft(GetExpireTime(), now);
}

std::optional<double> CommunityEventItem::GetExpireTimeLeftInHours(DateTime now) const {
    return EventRun::HoursLeft(GetExpireTime(), now);
}

bool CommunityEventItem::IsExpired(DateTime now) const {
    return EventRun::IsOver(GetExpireTime(), now);
}

std::optional<long long> CommunityEventItem::CachedGlobalScore() const {
    const CommunityEventManager* manager = CommunityEventManager::Instance();
    const CommunityEventScores* cache =
        manager ? manager->GetCachedCommunityEventScores(communityEventDescription(), startTime) : nullptr;
    return cache && cache->node ? std::optional(cache->node->globalScore) : std::nullopt;
}

// Reports the global level in progress: 0 while the score is unknown, 1 when no level is
// completed, else the completed level plus one. With levels 1 and 2 at 1000 and 5000, a score of
// 1200 gives 2 and a score of 6000 gives 3, one above the last level.
int CommunityEventItem::GetCurrentGlobalLevelForAnalytics() const {
    const std::optional<long long> score = CachedGlobalScore();
    if (!score) {
        return 0;
    }
    const CommunityEventLevelDescription* reached =
        communityEventDescription()->GetCompletedGlobalLevelFromPoints(*score);
    return reached ? reached->level + 1 : 1;
}

std::vector<Ptr<CommunityEventOrderIngredientNode>> CommunityEventItem::GetOrderIngredientNodes() const {
    std::vector<Ptr<CommunityEventOrderIngredientNode>> nodes;
    for (const Ptr<CommunityEventOrderIngredient>& order : orderIngredients) {
        nodes.push_back(order->GetOrderIngredientNode());
    }
    return nodes;
}

void CommunityEventItem::StartCommunityEvent(LocalPlayer& player, DateTime now) {
    player.AddItem(this);
    CommunityEventDescription* event = communityEventDescription();
    orderIngredients = event->CreateCommunityEventStartOrderIngredients();
    // Counts from the start of the window, not from the moment of joining: joining five hours in
    // sets a time five hours back. Now stands in only when there is no active window.
    startTime = event->times ? event->times->GetActiveStartDateTime(now).value_or(now) : now;
    ZarvoAnalyticsEvent started(AnalyticsEventName::CommEvent_Start, &player);
    started.AddParam(AnalyticsEventParameter::_Category_or_Source, event->Name());
    started.AddParam(AnalyticsEventParameter::EventTime_Remaining, Nullable(GetExpireTimeLeftInHours(NowUtc())));
    started.AddParam(AnalyticsEventParameter::Balance_EventXP, points);
    started.Send();
    // Comes last because the record it writes holds the orders and the start time set above.
    Journal().StartCommunityEvent(event->id, As<CommunityEventItemNode>(WriteSaveData()));
}

// Trades the goods of one open order for points, coins and experience, then draws a new order in
// its place. False comes back before any points or pay are given, and lootRewards is then empty.
bool CommunityEventItem::TryContribute(CommunityEventOrderIngredient* orderIngredient, DateTime now,
                                       std::optional<LootRewards>& lootRewards) {
    lootRewards.reset();
    LocalPlayer* owner = Owner();
    // Orders are matched by address, so one that has been replaced in the meantime, or an equal
    // copy, is refused.
    const auto place = std::ranges::find_if(
        orderIngredients, [orderIngredient](const auto& open) { return open.Get() == orderIngredient; });
    if (!owner || !orderIngredient || !orderIngredient->ingredientDescription || place == orderIngredients.end()) {
        return false;
    }
    CommunityEventOrderIngredientDescription* ingredient = orderIngredient->ingredientDescription;
    const int count = orderIngredient->count;
    // The goods go first: when they cannot be taken, no points, pay or analytics follow.
    if (!owner->RemoveItem(ingredient->ingredientItemDescriptionId(), count)) {
        return false;
    }
    CommunityEventDescription* event = communityEventDescription();
    // Values in the description are per unit: 3 units at 5 points earn 15, and the coins and
    // experience below are multiplied the same way.
    const int earned = ingredient->points * count;
    ZarvoAnalyticsEvent contributed(AnalyticsEventName::CommEvent_Contribute, owner);
    contributed.AddParam(AnalyticsEventParameter::value, earned);
    contributed.AddParam(AnalyticsEventParameter::_Name_Item, ingredient->ingredientItemDescriptionName());
    contributed.AddParam(AnalyticsEventParameter::_Category_or_Source, event->Name());
    contributed.AddParam(AnalyticsEventParameter::EventTime_Remaining, Nullable(GetExpireTimeLeftInHours(now)));
    // Level and points go in as they stand before this contribution, so these lines must stay
    // above SetPoints.
    contributed.AddParam(AnalyticsEventParameter::_Number_or_ID, Level());
    contributed.AddParam(AnalyticsEventParameter::Balance_EventXP, points);
    contributed.AddParam(AnalyticsEventParameter::Extra_Param_1, GetCurrentGlobalLevelForAnalytics());
    if (const std::optional<long long> score = CachedGlobalScore()) {
        contributed.AddParam(AnalyticsEventParameter::Extra_Param_2, *score);
    }
    SetPoints(points + earned);
    Loots pay(
        LootRewards{Make<LootCoinReward>(ingredient->coin * count), Make<LootExpReward>(ingredient->exp * count)});
    lootRewards = pay.AddPendingRewardsToPlayer(*owner, &contributed);
    contributed.Send();
    ZarvoAnalyticsEvent detail(AnalyticsEventName::CommEvent_Contribute_Detail, owner);
    detail.AddParam(AnalyticsEventParameter::value, count);
    detail.AddParam(AnalyticsEventParameter::_Name_Item, ingredient->ingredientItemDescriptionName());
    detail.Send();
    CommunityEventOrderDescription* order = event->GetOrderDescription(orderIngredient->orderId);
    if (!order) {
        return true;
    }
    const Ptr<CommunityEventOrderIngredient> replacement = order->CreateRandomOrderIngredient(orderIngredient);
    if (!replacement) {
        return true;
    }
    // The entry carries the new order and not the goods spent, so it has to wait for the draw.
    Journal().ContributeCommunityEvent(event->id, replacement->GetOrderIngredientNode(), startTime);
    *place = replacement;
    OrderIngredientChangedEvent.Fire(replacement);
    return true;
}

// Passes one level per call and keeps the surplus: 130 points in a level of 100 leave 30 for the
// next. If those are enough again, it takes another call.
bool CommunityEventItem::TryLevelUp(std::optional<LootRewards>& lootRewards) {
    lootRewards.reset();
    if (!CanLevelUp()) {
        return false;
    }
    CommunityEventDescription* event = communityEventDescription();
    ZarvoAnalyticsEvent milestone(AnalyticsEventName::CommEvent_MilestoneReached_Personal, Owner());
    milestone.AddParam(AnalyticsEventParameter::_Category_or_Source, event->Name());
    milestone.AddParam(AnalyticsEventParameter::EventTime_Remaining, Nullable(GetExpireTimeLeftInHours(NowUtc())));
    milestone.AddParam(AnalyticsEventParameter::_Number_or_ID, Level());
    milestone.AddParam(AnalyticsEventParameter::Balance_EventXP, points);
    milestone.AddParam(AnalyticsEventParameter::Extra_Param_1, GetCurrentGlobalLevelForAnalytics());
    // Read before levelDescription moves on. The next level is found by number, so personal levels
    // need to be numbered without gaps.
    const int next = Level() + 1;
    const Ptr<CommunityEventLevelDescription> reached = LevelDescription();
    // The level left behind pays its own loot, which its box shows and its collect button flies to the counters.
    if (const Ptr<Loots> loots = reached->lootable ? reached->lootable->CreateLoots() : nullptr) {
        lootRewards = loots->AddPendingRewardsToPlayer(*Owner(), &milestone);
    }
    // PointsUpdatedEvent can fire here while the item still reports the old level; LevelUpEvent
    // follows once both have changed.
    SetPoints(points - reached->points);
    levelDescription = event->GetPersonalLevelDescription(next);
    milestone.Send();
    Journal().LevelUpCommunityEvent(event->id);
    LevelUpEvent.Fire();
    return true;
}

void CommunityEventItem::StopCommunityEvent(long long globalScore, std::optional<LootRewards>& lootRewards) {
    lootRewards.reset();
    // Keeps the item alive to the end of the method: the player may hold the last other reference,
    // and startTime is still read after the removal.
    const Ptr<CommunityEventItem> self = this;
    CommunityEventDescription* event = communityEventDescription();
    LocalPlayer* owner = Owner();
    // Global rewards go only to a player who earned the event's badgePoints over the whole run,
    // points spent on levels included. Without them the item is still removed and the claim still
    // journaled.
    if (owner && HasReachedBadgePoints()) {
        if (const Ptr<Loots> loots = event->CreateGlobalLoots(globalScore)) {
            ZarvoAnalyticsEvent prize(AnalyticsEventName::CommEvent_End_CollectPrize, owner);
            lootRewards = loots->AddPendingRewardsToPlayer(*owner, &prize);
            if (!lootRewards->empty()) {
                prize.AddParam(AnalyticsEventParameter::value, lootRewards->front()->GetCount());
            }
            prize.AddParam(AnalyticsEventParameter::Extra_Param_2, globalScore);
            prize.AddParam(AnalyticsEventParameter::_Category_or_Source, event->Name());
            prize.AddParam(AnalyticsEventParameter::_Number_or_ID, Level());
            prize.AddParam(AnalyticsEventParameter::Balance_EventXP, points);
            // This level comes from the cached score and not from globalScore, so it is 0 when
            // nothing is cached, even though a prize was paid.
            prize.AddParam(AnalyticsEventParameter::Extra_Param_1, GetCurrentGlobalLevelForAnalytics());
            prize.Send();
        }
    }
    if (owner) {
        owner->RemoveItem(this, 1);
    }
    Journal().ClaimCommunityEventGlobalRewards(event->id, startTime);
}

void CommunityEventItem::SendBadgeUnlockedAnalyticsEvent() {
    ZarvoAnalyticsEvent badge(AnalyticsEventName::CommEvent_EventBadge_Unlock, Owner());
    badge.AddParam(AnalyticsEventParameter::_Category_or_Source, communityEventDescription()->Name());
    badge.AddParam(AnalyticsEventParameter::EventTime_Remaining, Nullable(GetExpireTimeLeftInHours(NowUtc())));
    badge.Send();
}

Ptr<ItemNode> CommunityEventItem::WriteSaveDataImpl() {
    const auto node = Make<CommunityEventItemNode>();
    node->points = points;
    node->level = Level();
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    for (const Ptr<CommunityEventOrderIngredientNode>& order : GetOrderIngredientNodes()) {
        node->ingredients.push_back(order);
    }
    return node;
}

void CommunityEventItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<CommunityEventItemNode>(record);
    SetPoints(node.points);
    const CommunityEventDescription* event = communityEventDescription();
    // A level number the event does not have gives null, and LevelDescription then falls back to
    // level 1 while the points are kept.
    levelDescription = event ? event->GetPersonalLevelDescription(node.level) : nullptr;
    startTime = Utils::JsonSaveUtils::ReadDateTime(node.startTime);
    orderIngredients.clear();
    for (const Ptr<CommunityEventOrderIngredientNode>& saved : node.ingredients) {
        // Both ids have to match: an order of the event, and an ingredient within that order. A
        // null entry or a missing event also ends in the drop below.
        CommunityEventOrderIngredientDescription* ingredient =
            saved && event ? event->GetOrderIngredientDescription(saved->orderId, saved->ingredientId) : nullptr;
        if (!ingredient) {
            Log::Warning("A saved community order {} asks for {}, which the event does not know: it is dropped",
                         saved ? saved->orderId : 0, saved ? saved->ingredientId : 0);
            continue;
        }
        const Ptr<CommunityEventOrderIngredient> order = ingredient->CreateIngredient(saved->orderId, saved->count);
        orderIngredients.push_back(order);
    }
}
