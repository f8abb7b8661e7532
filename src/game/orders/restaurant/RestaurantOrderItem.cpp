/*
 * Runs a restaurant order through its life: it gets a customer and a text, is served or discarded,
 * and is saved and restored. TryServe does the work common to both kinds, and the classic and
 * bonus versions add their own steps, then record the completion in the journal and tell the
 * listeners. One timer, discardAppointment, serves both as the wait after a discard and as the
 * bonus order's cooldown after serving. The order type decides what the lines pay, so it has to be
 * known before they are made or be copied to them later.
 */
#include "game/orders/restaurant/RestaurantOrderItem.h"
#include "game/guilds/events/GuildEventManager.h"

#include <algorithm>

#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/LootHeatReward.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/loot/BucketLootDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/orders/restaurant/OrderSettingDescription.h"
#include "game/orders/restaurant/RestaurantOrderIngredient.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/OrderNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/neighbours/NpcOrderTexts.h"

namespace {

// Stands in the saved record for the id of a text when the order has none.
constexpr int kNoText = -1;

bool HasTexts(const NpcOrderTextsDescription* texts) {
    return texts && !texts->npcJobDescriptions.empty();
}

// Asks for both kinds of text whatever the order, so one pool of customers can serve classic and
// bonus orders alike.
bool PlacesOrders(const NpcDescription& npc) {
    return npc.AreRequirementsSatisfied() && HasTexts(npc.genericJobTexts) && HasTexts(npc.bonusJobTexts);
}

}  // namespace

RestaurantOrderItem::RestaurantOrderItem(RestaurantOrderItemDescription* description) : MenuOrderItem(description) {
    const Ptr<OrderSettingDescription> settings = OrderSettingDescription::Instance();
    // A single draw moves value from experience to coins: a shift of 0.2 gives multipliers of 1.2
    // and 0.8, which still add up to 2. Two separate draws would break that balance.
    const float shift =
        Utils::RandomUtils::RangeFloat(settings->servingRewardMultiplyerMin, settings->servingRewardMultiplyerMax);
    coinRewardMultiplier = 1 + shift;
    expRewardMultiplier = 1 - shift;
}

RestaurantOrderItemDescription* RestaurantOrderItem::GetRestaurantOrderItemDescription() const {
    return As<RestaurantOrderItemDescription>(description);
}

Ptr<OrderIngredient> RestaurantOrderItem::CreateOrderIngredient(IngredientItemDescription* ingredient, int count) {
    // The line copies the type as it is now, so a later change of orderType does not reach lines
    // that exist already.
    return Make<RestaurantOrderIngredient>(ingredient, count, orderType);
}

bool RestaurantOrderItem::SetOrderNpc(const ClassicOrders& orderItems, const RestaurantOrderItem* lastServedOrderItem) {
    // A customer set earlier, as by a ready-made order, is kept. The text is drawn anew on each
    // call, and the result is false when there is no customer or no text for them.
    if (!npcDescription) {
        npcDescription = GetNpcDescription(orderItems, lastServedOrderItem);
    }
    npcOrderTextDescription = PickRandomJobTextDescription();
    return npcOrderTextDescription != nullptr;
}

NpcDescription* RestaurantOrderItem::GetNpcDescription(const ClassicOrders& orderItems,
                                                       const RestaurantOrderItem* lastServedOrderItem) const {
    // A customer fixed by the description is taken as is, without regard to who is waiting or was
    // served last.
    if (const int npcId = GetOrderItemDescription()->npcId; npcId > 0) {
        return DescriptionDatabase::FindDescription<NpcDescription>(npcId);
    }

    NpcDescription* lastServed = lastServedOrderItem ? lastServedOrderItem->npcDescription.Get() : nullptr;
    std::vector<NpcDescription*> waiting;
    for (const RestaurantOrderItem* order : orderItems) {
        if (order->npcDescription) {
            waiting.push_back(order->npcDescription);
        }
    }

    std::vector<NpcDescription*> candidates;
    for (NpcDescription* npc : NpcDatabase::Instance().NpcDescriptions()) {
        // Keeps the same face from showing up twice on the board or twice in a row. If A, B and C
        // could order, B is waiting and C was served last, only A is left.
        if (npc != lastServed && std::ranges::count(waiting, npc) == 0 && PlacesOrders(*npc)) {
            candidates.push_back(npc);
        }
    }
    // When nobody is free, a repeat is accepted: the customer served last, who has just left, or
    // else one of those waiting.
    if (candidates.empty()) {
        return lastServed ? lastServed : Utils::RandomUtils::PickRandom(waiting);
    }
    return Utils::RandomUtils::PickRandom(candidates);
}

NpcOrderTextDescription* RestaurantOrderItem::PickNpcJobText(const NpcDescription& npc) const {
    return npc.PickRandomGenericJobTextDescription();
}

NpcOrderTextDescription* RestaurantOrderItem::PickRandomJobTextDescription() const {
    // The choice of text goes through PickNpcJobText, which the bonus order overrides to draw from
    // its own texts.
    return npcDescription ? PickNpcJobText(*npcDescription) : nullptr;
}

bool RestaurantOrderItem::TryServe(LootRewards& rewards, LootRewards& questRewards) {
    rewards.clear();
    questRewards.clear();
    LocalPlayer* player = Owner();
    // The cost is deducted last in this chain, so a failed check before it leaves the player's
    // stock alone. On failure both lists stay empty.
    if (!player || !player->OwnsItem(this) || IsDiscarded() || !ServeCost()->TryDeductFromPlayer(*player, nullptr)) {
        return false;
    }

    ChefChallengeItem* challenge = player->GetChefChallengeItem();
    // Has to be read before the rewards and the challenge's own task are handled, as the check
    // further down compares against it to see whether this order made the difference.
    const bool wasQualified = challenge && challenge->HasStarted() && challenge->IsEligibleForLeaderboard();
    const Ptr<ZarvoAnalyticsEvent> event = CreateOrderAnalyticsEvent(AnalyticsEventName::orderCompleted);
    const RestaurantOrderItemDescription* description = GetRestaurantOrderItemDescription();
    if (description && description->heat > 0) {
        // The heat joins the order's own loot before the rewards are created from it, so it is
        // handed out along with the rest.
        RewardLoots()->rewards.push_back(Make<LootHeatReward>(description->heat));
    }
    rewards = RewardLoots()->CreateRewardletRewards(*player, event);
    // Sent only now because the event is passed to the creation of the rewards first.
    event->Send();
    player->SetOrdersComplete(player->OrdersComplete() + 1);
    if (challenge) {
        challenge->NotifyTaskAction(ChefChallengeTaskAction::CompleteOrder, NowUtc());
    }

    questRewards = ReportTaskAction(*player, QuestTaskAction::CompleteOrder, {ServeCost()->costs});
    // Quest rewards go into both lists: rewards holds everything gained, while questRewards is the
    // part that the callers write to the journal.
    rewards.insert(rewards.end(), questRewards.begin(), questRewards.end());
    // Reports qualifying just once, on the order that crosses the line. A player who was eligible
    // before, or still is not, gets nothing here.
    if (challenge && !wasQualified && challenge->HasStarted() && challenge->IsEligibleForLeaderboard()) {
        const LootRewards qualifyRewards = ReportTaskAction(*player, QuestTaskAction::QualifyChefChallenge);
        questRewards.insert(questRewards.end(), qualifyRewards.begin(), qualifyRewards.end());
        rewards.insert(rewards.end(), qualifyRewards.begin(), qualifyRewards.end());
    }
    return true;
}

// The callers do this after the completion is in the journal, so listeners find the serving
// already recorded.
void RestaurantOrderItem::FireServedEvent() {
    ServedEvent.Fire(this);
    GameEventManager::Instance()->NotifyOrderCompleted(this);
}

void RestaurantOrderItem::Discard(DateTime now) {
    // A second discard must not restart the running timer or be recorded again.
    if (IsDiscarded()) {
        return;
    }
    ValidationManager::Instance()->DiscardRestaurantOrder(Uid());
    // The duration comes from an override: discardTime for a classic order, bonusOrderCooldown for
    // a bonus order.
    discardAppointment->Start(now, static_cast<float>(GetDiscardTime()));

    const Ptr<ZarvoAnalyticsEvent> event = CreateOrderAnalyticsEvent(AnalyticsEventName::orderDiscarded);
    // The rewards are only described in the event as what the order would have paid; none are
    // given out.
    for (const LootReward* reward : RewardLoots()->rewards) {
        reward->SetEarnEventParameters(event);
    }
    event->Send();
    DiscardedEvent.Fire();
}

Ptr<ZarvoAnalyticsEvent> RestaurantOrderItem::CreateOrderAnalyticsEvent(AnalyticsEventName eventName) const {
    using Param = AnalyticsEventParameter;
    const auto event = Make<ZarvoAnalyticsEvent>(eventName, Owner());
    event->AddParam(Param::orderType, EnumName(DeltaDnaOrderType::Regular));
    // The type above is the same for both kinds of order, so this flag is what tells them apart.
    event->AddParam(Param::orderBonus, As<RestaurantBonusOrderItemDescription>(description) != nullptr);
    // There are four slots, so an order with more lines reports its first four.
    AddOrderIngredientAnalyticsParam(*event, 0, Param::item1Name, Param::item1Amount, Param::item1Type);
    AddOrderIngredientAnalyticsParam(*event, 1, Param::item2Name, Param::item2Amount, Param::item2Type);
    AddOrderIngredientAnalyticsParam(*event, 2, Param::item3Name, Param::item3Amount, Param::item3Type);
    AddOrderIngredientAnalyticsParam(*event, 3, Param::item4Name, Param::item4Amount, Param::item4Type);
    return event;
}

Ptr<OrderItemNode> RestaurantOrderItem::WriteOrderItemNode() {
    // Settles on a text before writing, so that the record and the order in memory agree. Writing
    // can therefore change the order.
    if (!npcOrderTextDescription) {
        npcOrderTextDescription = PickRandomJobTextDescription();
    }
    const auto node = Make<RestaurantOrderItemNode>();
    node->discard = discardAppointment->WriteNode();
    node->menuOrder = menuOrder;
    node->orderType = orderType;
    node->npcId = npcDescription ? npcDescription->id : 0;
    node->npcJobTextId = npcOrderTextDescription ? npcOrderTextDescription->id : kNoText;
    node->pinId = pinId;
    return node;
}

// The lines must be in place before this runs, since the type is copied to them here.
void RestaurantOrderItem::ReadOrderItemNode(const OrderItemNode& record) {
    const auto& node = RecordAs<RestaurantOrderItemNode>(record);
    discardAppointment->ReadNode(node.discard);
    menuOrder = node.menuOrder;
    orderType = node.orderType;
    pinId = node.pinId;
    // The lines were made before the type was known.
    for (OrderIngredient* line : OrderIngredients()) {
        As<RestaurantOrderIngredient>(line)->orderType = orderType;
    }

    npcDescription = DescriptionDatabase::FindDescription<NpcDescription>(node.npcId);
    npcOrderTextDescription = npcDescription ? npcDescription->GetNpcJobTextDescription(node.npcJobTextId) : nullptr;
    // A text that can't be found is replaced by a random one from the same customer; without a
    // customer the order stays without text.
    if (!npcOrderTextDescription) {
        npcOrderTextDescription = PickRandomJobTextDescription();
    }
}

// Adds to the lines already there, so it is meant for a fresh order. It must run before
// SetOrderNpc, which then keeps the customer named here. Lines without an ingredient are skipped.
void RestaurantClassicOrderItem::SetPredefinedOrder(const OrderItemPredefinedOrderDescription& predefinedOrder) {
    for (const PredefinedOrderIngredientDescription* line : predefinedOrder.ingredients) {
        if (IngredientItemDescription* ingredient = line->ingredientItemDescription) {
            AddOrderIngredientItem(ingredient, line->count, true);
        }
    }
    predefinedOrderId = predefinedOrder.id;
    if (predefinedOrder.npcId > 0) {
        npcDescription = DescriptionDatabase::FindDescription<NpcDescription>(predefinedOrder.npcId);
    }
    // Undoes the random shift from the constructor, so a ready-made order pays its plain coins and
    // experience.
    coinRewardMultiplier = 1;
    expRewardMultiplier = 1;
}

bool RestaurantClassicOrderItem::TryServeClassicOrder(DateTime /*now*/, LootRewards& rewards) {
    LootRewards questRewards;
    if (!TryServe(rewards, questRewards)) {
        return false;
    }
    // The second list is for mystery box loot, which a classic order does not have.
    ValidationManager::Instance()->CompleteRestaurantOrder(Uid(), Loots::WriteLootsNode(questRewards),
                                                           Loots::WriteLootsNode({}));
    FireServedEvent();
    return true;
}

bool RestaurantClassicOrderItem::TryBuySkipDiscard(DateTime now) {
    LocalPlayer* player = Owner();
    GemSpendAnalyticsEvent event(player, GemSpendGameAction::SkipWaitTimeAfterDiscard, GemSpendType::SkipTime,
                                 GemSpendGameFeature::CoreLoop_Orders, GuildEventManager::GetActiveGuildEventLevel());
    // The purchase is tried last, so gems are spent only for a discarded order that the player
    // owns. The event is filled in along the way and sent only after success.
    if (!player || !player->OwnsItem(this) || !IsDiscarded() || !discardAppointment->TryBuySkip(*player, now, &event)) {
        return false;
    }
    ValidationManager::Instance()->SkipRestaurantOrderDiscard(Uid());
    event.Send();
    // Removed before the event fires, so listeners see the player without this order and can fill
    // the gap.
    player->RemoveItem(this);
    DiscardSkippedEvent.Fire(this);
    return true;
}

int RestaurantClassicOrderItem::GetDiscardTime() const {
    return OrderSettingDescription::Instance()->discardTime;
}

Ptr<OrderItemNode> RestaurantClassicOrderItem::WriteOrderItemNode() {
    const Ptr<OrderItemNode> node = RestaurantOrderItem::WriteOrderItemNode();
    // The base class creates a RestaurantOrderItemNode, which is what makes this cast hold.
    As<RestaurantOrderItemNode>(node)->predefinedOrderId = predefinedOrderId;
    return node;
}

void RestaurantClassicOrderItem::ReadOrderItemNode(const OrderItemNode& record) {
    RestaurantOrderItem::ReadOrderItemNode(record);
    predefinedOrderId = RecordAs<RestaurantOrderItemNode>(record).predefinedOrderId;
}

void RestaurantClassicOrderItem::WriteSaveDataImpl(BinaryWriter& writer) {
    // Base data, header and id must be read back in this same order, or everything after them in
    // the stream is misread.
    RestaurantOrderItem::WriteSaveDataImpl(writer);
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteInt32(predefinedOrderId);
}

void RestaurantClassicOrderItem::ReadSaveDataImpl(BinaryReader& reader) {
    RestaurantOrderItem::ReadSaveDataImpl(reader);
    SerializerUtils::ReadDummySerializerHeader(reader);
    predefinedOrderId = reader.ReadInt32();
}

RestaurantBonusOrderItem::RestaurantBonusOrderItem(RestaurantBonusOrderItemDescription* description)
    : RestaurantOrderItem(description) {
    // Set in the constructor, before any line is added, so that CreateOrderIngredient gives the
    // lines the bonus type.
    orderType = RestaurantOrderTypeDescription::BONUS_ORDER_TYPE;
}

RestaurantBonusOrderItemDescription* RestaurantBonusOrderItem::GetRestaurantBonusOrderItemDescription() const {
    return As<RestaurantBonusOrderItemDescription>(description);
}

MysteryBoxItemDescription* RestaurantBonusOrderItem::GetMysteryBox() const {
    return GetRestaurantBonusOrderItemDescription()->mysteryBoxItemDescription;
}

bool RestaurantBonusOrderItem::TryServeBonusOrder(DateTime now, LootRewards& rewards, LootRewards& bonusRewards) {
    bonusRewards.clear();
    LootRewards questRewards;
    if (!TryServe(rewards, questRewards)) {
        return false;
    }
    // The timer can start only after TryServe, which refuses an order that counts as discarded.
    // From here on it blocks another serving until the cooldown is dealt with.
    discardAppointment->Start(now, static_cast<float>(GetDiscardTime()));
    // TryServe has already paid out this loot, so it can go now and not earlier.
    DropRewardLoots();
    // Opened before the journal entry is written, because the entry carries what was in the box.
    bonusRewards = OpenMysteryBox();
    ValidationManager::Instance()->CompleteRestaurantOrder(Uid(), Loots::WriteLootsNode(questRewards),
                                                           Loots::WriteLootsNode(bonusRewards));
    FireServedEvent();
    return true;
}

// Without a box, or when the box yields no loot, the result is an empty list. The owner is used
// unchecked, which holds because TryServe has succeeded by then.
LootRewards RestaurantBonusOrderItem::OpenMysteryBox() {
    MysteryBoxItemDescription* box = GetMysteryBox();
    BucketLootDescription* loot = box ? Make<MysteryBoxItem>(box)->NextBucketLoot() : nullptr;
    return loot ? loot->CreateLoots()->AddPendingRewardsToPlayer(*Owner(), nullptr) : LootRewards{};
}

int RestaurantBonusOrderItem::GetDiscardTime() const {
    // The same cooldown applies whether the bonus order was served or discarded.
    return OrderSettingDescription::Instance()->bonusOrderCooldown;
}

NpcOrderTextDescription* RestaurantBonusOrderItem::PickNpcJobText(const NpcDescription& npc) const {
    return npc.PickRandomBonusJobTextDescription();
}
