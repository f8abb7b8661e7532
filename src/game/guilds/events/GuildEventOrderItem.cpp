/*
 * Carries a club event order from its XML data through serving, discarding or expiring to its
 * saved record. Whether an order is express rests on expireAppointment alone: when it is set, the
 * lines pay their express points and the order can expire. Serving, skipping a discard and
 * expiring first test their conditions, then journal the action, take the order from the player
 * and fire an event, which GuildEventOrdersManager answers by refilling the board. Discarding only
 * starts a wait and leaves the order with the player. Points are summed from the lines, whose
 * rates come from the ingredient's entry for the event.
 */
#include "game/guilds/events/GuildEventOrderItem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/EnumNames.h"
#include "game/analytics/AnalyticsValues.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeTask.h"
#include "game/events/chefchallenge/LootHeatReward.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/OrderNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"

void GuildEventOrderItemLevelDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("maxNormalPoints", maxNormalPoints);
    fields.Attribute("minNormalPoints", minNormalPoints);
    fields.Attribute("maxItemsPerOrder", maxItemsPerOrder);
    fields.Attribute("maxOrders", maxOrders);
    fields.Attribute("maxExpressOrders", maxExpressOrders);
    fields.Attribute("expressOrderChance", expressOrderChance);
    fields.Children("uniqueItemCounts", "uniqueItemCount", uniqueItemCounts);
}

int GuildEventOrderItemLevelDescription::PickUniqueItemCount() const {
    const auto picked = Utils::RandomUtils::PickRandomWeightable(uniqueItemCounts);
    return picked ? picked->count : 1;
}

// A draw between 0 and 100 passes when it is at or below the chance: 25 passes about one time in
// four, 100 every time.
bool GuildEventOrderItemLevelDescription::PickExpressOrder() const {
    return Utils::RandomUtils::RangeFloat(0, 100) <= expressOrderChance;
}

void GuildEventOrderPredefinedOrderDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level, 1);
    fields.Seconds("duration", duration);
    fields.Children("ingredient", ingredients);
}

void GuildEventOrderItemDescription::DeclareFields(XmlFields& fields) {
    OrderItemDescription::DeclareFields(fields);
    fields.Attribute("guildEventId", guildEventId);
    fields.Seconds("discardDuration", discardDuration);
    fields.Attribute("heat", heat);
    fields.Children("level", levels);
    fields.Children("predefinedOrders", "predefinedOrder", predefinedOrders);
}

Ptr<OrderItem> GuildEventOrderItemDescription::CreateOrderItem() {
    return CreateGuildEventOrderItem();
}

Ptr<GuildEventOrderItem> GuildEventOrderItemDescription::CreateGuildEventOrderItem() {
    return Make<GuildEventOrderItem>(this);
}

// The order has no icon of its own; it borrows the one of the event named by guildEventId, and
// gives null when no such event is described.
SceneObject* GuildEventOrderItemDescription::CreateIcon(SceneObject* parent) {
    auto* event = DescriptionDatabase::FindDescription<GuildEventDescription>(guildEventId);
    return event ? event->CreateIcon(parent) : nullptr;
}

GuildEventOrderItemLevelDescription* GuildEventOrderItemDescription::GetLevelDescription(int level) const {
    const auto found = std::ranges::find(levels, level, &GuildEventOrderItemLevelDescription::level);
    if (found != levels.end()) {
        return *found;
    }
    // Levels past the table use its last entry, but so does a gap: with entries for 1, 2 and 5,
    // level 3 gets the entry for 5.
    return levels.empty() ? nullptr : levels.back().Get();
}

// Looks up the event entry once, so the point methods need no search. A null ingredient, one
// without event data, or one with no entry for this event leaves the entry null, and the line is
// then worth 0 points.
GuildEventOrderIngredient::GuildEventOrderIngredient(IngredientItemDescription* ingredient, int count, int guildEventId)
    : OrderIngredient(ingredient, count) {
    if (ingredient) {
        ingredientGuildEventDescription = ingredient->guildEventComponentDescription;
    }
    if (ingredientGuildEventDescription) {
        ingredientGuildEventEntryDescription = ingredientGuildEventDescription->FindGuildEventEntry(guildEventId);
    }
}

int GuildEventOrderIngredient::GetEventPoints(bool isExpressOrder) const {
    const IngredientGuildEventEntryDescription* entry = ingredientGuildEventEntryDescription;
    if (!entry) {
        return 0;
    }
    // The rate is per unit: with 10 normal and 25 express points, a line of 3 pays 30 or 75.
    return (isExpressOrder ? entry->expressPoints : entry->normalPoints) * count;
}

int GuildEventOrderIngredient::GetMasteryBonusPoints(LocalPlayer& player) const {
    const IngredientGuildEventEntryDescription* entry = ingredientGuildEventEntryDescription;
    if (!entry) {
        return 0;
    }
    const ProductItem* product = GetProductItem(player);
    const ProductLevelDescription* level = product ? product->LevelDescription() : nullptr;
    // A product the player has no item or level for counts as mastery level 1, so the bonus of
    // that level still applies.
    const int masteryLevel = level ? level->Level() : 1;
    return entry->GetBonusPoints(masteryLevel) * count;
}

// Saves only a placeholder header. The event pointers are not stored, since the constructor finds
// them again from the ingredient and event id.
void GuildEventOrderIngredient::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
}

// Must consume exactly what WriteSaveData wrote, or whatever follows in the stream would be read
// from the wrong place.
void GuildEventOrderIngredient::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
}

GuildEventOrderItemDescription* GuildEventOrderItem::GetGuildEventOrderItemDescription() const {
    return As<GuildEventOrderItemDescription>(description);
}

Ptr<Loots> GuildEventOrderItem::CreateRewardLoots() const {
    return Make<Loots>();
}

// Gives the order lines that know their event points; the sums below skip lines of any other type.
// The event id comes from the order's description, so a line is priced for the order's own event,
// whichever one is active.
Ptr<OrderIngredient> GuildEventOrderItem::CreateOrderIngredient(IngredientItemDescription* ingredient, int count) {
    const GuildEventOrderItemDescription* orders = GetGuildEventOrderItemDescription();
    return Make<GuildEventOrderIngredient>(ingredient, count, orders ? orders->guildEventId : 0);
}

float GuildEventOrderItem::GetExpireTimeLeft(DateTime now) const {
    return expireAppointment ? expireAppointment->GetTimeLeft(now) : 0;
}

// A normal order has no appointment and so never counts as expired.
bool GuildEventOrderItem::IsExpired(DateTime now) const {
    return expireAppointment && expireAppointment->IsCompleted(now);
}

// One rate applies to the whole order, express or normal. Two units at 10 and one at 25 make 45;
// the mastery bonus is not included.
int GuildEventOrderItem::CalculateRewardEventPoints() const {
    int sum = 0;
    for (const OrderIngredient* line : OrderIngredients()) {
        if (const auto* eventLine = As<GuildEventOrderIngredient>(line)) {
            sum += eventLine->GetEventPoints(isExpressOrder());
        }
    }
    return sum;
}

// The bonus depends on the owner's product levels, so it is 0 for an order without an owner. Read
// it before the order is taken from the player.
int GuildEventOrderItem::GetMasteryBonusPoints() const {
    LocalPlayer* owner = Owner();
    if (!owner) {
        return 0;
    }
    int sum = 0;
    for (const OrderIngredient* line : OrderIngredients()) {
        if (const auto* eventLine = As<GuildEventOrderIngredient>(line)) {
            sum += eventLine->GetMasteryBonusPoints(*owner);
        }
    }
    return sum;
}

// Adds its lines to those already there, so it is meant for a newly made order. Lines without an
// ingredient are skipped. Setting expireAppointment is what turns the order express, and the
// countdown runs from `now`.
void GuildEventOrderItem::StartExpressOrder(const GuildEventOrderPredefinedOrderDescription& predefinedOrder,
                                            DateTime now) {
    for (const PredefinedOrderIngredientDescription* line : predefinedOrder.ingredients) {
        if (IngredientItemDescription* ingredient = line->ingredientItemDescription) {
            AddOrderIngredientItem(ingredient, line->count, false);
        }
    }
    predefinedOrderId = predefinedOrder.id;
    expireAppointment = Make<Item::Appointment>();
    expireAppointment->Start(now, static_cast<float>(predefinedOrder.duration));
}

bool GuildEventOrderItem::TryServe(DateTime now, GuildEventItem* guildEventItem, Guild* playerGuild,
                                   GuildEventLeaderboardGroupCache* leaderboardGroupCache, LootRewards& rewards,
                                   int& eventPoints, int& masteryBonusPoints) {
    // The outputs are reset before any test, so a caller that gets false does not see values from
    // an earlier call.
    rewards.clear();
    eventPoints = 0;
    masteryBonusPoints = 0;
    LocalPlayer* player = Owner();
    // TryDeductFromPlayer stands last because it is the one test that takes something: the
    // ingredients are spent only after all the others have passed.
    if (!player || !guildEventItem || !player->OwnsItem(this) || IsDiscarded() ||
        !ServeCost()->TryDeductFromPlayer(*player, nullptr)) {
        return false;
    }
    ChefChallengeItem* challenge = player->GetChefChallengeItem();
    // Remembered before anything is paid out, so that the test further down can tell whether this
    // very order brought the player onto the challenge's leaderboard.
    const bool wasQualified = challenge && challenge->HasStarted() && challenge->IsEligibleForLeaderboard();
    // Zero points is how the first order is recognised, so this has to come before SetPoints.
    if (guildEventItem->Points() == 0) {
        guildEventItem->SendFunnelEvent("First Order Complete", playerGuild, leaderboardGroupCache, true);
    }
    // Both sums are taken while the player still owns the order, because the bonus needs the
    // owner. With 45 event points and a bonus of 6, the total is 51.
    masteryBonusPoints = GetMasteryBonusPoints();
    eventPoints = CalculateRewardEventPoints();
    const int total = eventPoints + masteryBonusPoints;
    if (total != 0) {
        guildEventItem->SetPoints(guildEventItem->Points() + total);
    }
    // The player's record is created on the first serve. The same total then goes to the event
    // item, this record and the club, if there is one, which keeps the three in step.
    if (!player->guildEventData) {
        player->guildEventData = Make<GuildEventDataNode>();
        player->guildEventData->id = guildEventItem->description->id;
    }
    player->guildEventData->points += total;
    player->guildEventData->orders += 1;
    if (playerGuild) {
        playerGuild->points += total;
    }
    // Created before the heat rewards because CreateRewardletRewards takes it, and sent only after
    // that call. It also has to be built before RemoveItem, as its points include the owner's
    // bonus.
    const Ptr<ZarvoAnalyticsEvent> event = CreateOrderAnalyticsEvent(AnalyticsEventName::orderCompleted);
    const GuildEventOrderItemDescription* description = GetGuildEventOrderItemDescription();
    if (description && description->heat > 0) {
        const auto heat = Make<Loots>(LootRewards{Make<LootHeatReward>(description->heat)});
        rewards = heat->CreateRewardletRewards(*player, event);
    }
    event->Send();
    // The challenge hears of the order before its eligibility is tested again below, so progress
    // made by this order can count.
    if (challenge) {
        challenge->NotifyTaskAction(ChefChallengeTaskAction::CompleteEventOrder, now);
    }
    // Kept apart from `rewards`, which already holds the heat, because the journal takes the quest
    // rewards on their own.
    const LootRewards questRewards =
        ReportTaskAction(*player, QuestTaskAction::CompleteEventOrder, {ServeCost()->costs});
    rewards.insert(rewards.end(), questRewards.begin(), questRewards.end());
    LootRewards qualifyRewards;
    // True only when eligibility changed during this call, so a player who had already qualified
    // does not report the action again.
    if (challenge && !wasQualified && challenge->HasStarted() && challenge->IsEligibleForLeaderboard()) {
        qualifyRewards = ReportTaskAction(*player, QuestTaskAction::QualifyChefChallenge);
        rewards.insert(rewards.end(), qualifyRewards.begin(), qualifyRewards.end());
    }
    // Holds a reference to the order: RemoveItem may release the player's, while Uid and
    // ServedEvent are still needed below.
    const Ptr<GuildEventOrderItem> self = this;
    player->RemoveItem(this);
    // Journalled before ServedEvent fires, because the listener creates and journals replacement
    // orders; the completion is thus recorded ahead of them.
    ValidationManager::Instance()->CompleteGuildEventOrder(Uid(), playerGuild ? playerGuild->guildId : "",
                                                           Loots::WriteLootsNode(questRewards),
                                                           Loots::WriteLootsNode(qualifyRewards));
    ServedEvent.Fire(this);
    return true;
}

void GuildEventOrderItem::Discard(DateTime now) {
    // A second discard is ignored, so it cannot restart a wait that is already running.
    if (IsDiscarded()) {
        return;
    }
    ValidationManager::Instance()->DiscardGuildEventOrder(Uid());
    const GuildEventOrderItemDescription* orders = GetGuildEventOrderItemDescription();
    // The order keeps its place on the board during this wait. UpdateOrders removes it when the
    // time is up, or TryBuySkipDiscard does so earlier. Without a description the wait is 0
    // seconds.
    discardAppointment->Start(now, static_cast<float>(orders ? orders->discardDuration : 0));
    CreateOrderAnalyticsEvent(AnalyticsEventName::orderDiscarded)->Send();
    DiscardedEvent.Fire();
}

bool GuildEventOrderItem::TryBuySkipDiscard(DateTime now) {
    LocalPlayer* player = Owner();
    GemSpendAnalyticsEvent event(player, GemSpendGameAction::SkipWaitTimeAfterDiscard, GemSpendType::SkipTime,
                                 GemSpendGameFeature::CoreLoop_Orders, GuildEventManager::GetActiveGuildEventLevel());
    // As in TryServe, the purchase is the last test, so gems are spent only on an owned order
    // whose discard is still waiting.
    if (!player || !player->OwnsItem(this) || !IsDiscarded() || !discardAppointment->TryBuySkip(*player, now, &event)) {
        return false;
    }
    ValidationManager::Instance()->SkipGuildEventOrderDiscard(Uid());
    event.AddParam(AnalyticsEventParameter::eventFlag, true);
    event.Send();
    RemoveFromOwner();
    DiscardSkippedEvent.Fire(this);
    return true;
}

// Can be called on any order at any time, as UpdateOrders does: normal orders and those with time
// left just return false. The removal is journalled before ExpiredEvent, whose listener journals
// the replacement.
bool GuildEventOrderItem::TryExpire(DateTime now) {
    if (!IsExpired(now)) {
        return false;
    }
    ValidationManager::Instance()->RemoveExpiredExpressOrder(Uid());
    RemoveFromOwner();
    ExpiredEvent.Fire(this);
    return true;
}

void GuildEventOrderItem::RemoveFromOwner() {
    if (LocalPlayer* owner = Owner()) {
        const Ptr<GuildEventOrderItem> self = this;
        owner->RemoveItem(this);
    }
}

// Call it while the order still has its owner, or the mastery bonus drops out of the points. The
// event name decides which parameters carry the time and the points; a completed order uses a
// points parameter of its own.
Ptr<ZarvoAnalyticsEvent> GuildEventOrderItem::CreateOrderAnalyticsEvent(AnalyticsEventName eventName) const {
    using Param = AnalyticsEventParameter;
    const auto event = Make<ZarvoAnalyticsEvent>(eventName, Owner());
    event->AddParam(Param::orderType, EnumName(DeltaDnaOrderType::Event));
    event->AddParam(Param::orderBonus, isExpressOrder());
    const DateTime now = NowUtc();
    // The same sum that TryServe credits, so the reported value matches what the player receives.
    const int points = CalculateRewardEventPoints() + GetMasteryBonusPoints();
    if (eventName == AnalyticsEventName::orderGenerated) {
        event->AddParam(Param::orderDuration, GetExpireTimeLeft(now));
        event->AddParam(Param::eventXpValue, points);
    } else if (eventName == AnalyticsEventName::orderCompleted) {
        event->AddParam(Param::orderDurationLeft, GetExpireTimeLeft(now));
        event->AddParam(Param::eventXpValueCompleted, points);
    } else if (eventName == AnalyticsEventName::orderDiscarded) {
        event->AddParam(Param::orderDurationLeft, GetExpireTimeLeft(now));
        event->AddParam(Param::eventXpValue, points);
    }
    // Lines are reported by position and only the first four have parameters; a fifth would not
    // appear.
    AddOrderIngredientAnalyticsParam(*event, 0, Param::item1Name, Param::item1Amount, Param::item1Type);
    AddOrderIngredientAnalyticsParam(*event, 1, Param::item2Name, Param::item2Amount, Param::item2Type);
    AddOrderIngredientAnalyticsParam(*event, 2, Param::item3Name, Param::item3Amount, Param::item3Type);
    AddOrderIngredientAnalyticsParam(*event, 3, Param::item4Name, Param::item4Amount, Param::item4Type);
    GuildEventUtils::PopulateOrderAnalyticsEvent(*event);
    return event;
}

Ptr<OrderItemNode> GuildEventOrderItem::WriteOrderItemNode() {
    const auto node = Make<GuildEventOrderItemNode>();
    node->discard = discardAppointment->WriteNode();
    // A null expire node marks a normal order, and reading relies on that to restore the
    // difference.
    node->expire = expireAppointment ? expireAppointment->WriteNode() : nullptr;
    node->menuOrder = menuOrder;
    node->predefinedOrderId = predefinedOrderId;
    return node;
}

void GuildEventOrderItem::ReadOrderItemNode(const OrderItemNode& record) {
    const auto& node = RecordAs<GuildEventOrderItemNode>(record);
    discardAppointment->ReadNode(node.discard);
    // Cleared first, so that reading a normal order's record into an order that was express makes
    // it normal again.
    expireAppointment = nullptr;
    if (node.expire) {
        expireAppointment = Make<Item::Appointment>();
        expireAppointment->ReadNode(node.expire);
    }
    menuOrder = node.menuOrder;
    predefinedOrderId = node.predefinedOrderId;
}
