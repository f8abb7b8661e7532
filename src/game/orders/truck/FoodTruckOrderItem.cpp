/*
 * Carries one food truck order from the cooldown through the stay to its reward or dismissal, and
 * tells the server of the player's steps through ValidationManager. Two appointments hold the
 * timing, and the phase is worked out from them and the clock whenever it is asked for. The lines
 * feed both the progress and the reward, which is built on first use and then kept. Help messages
 * find their line by its position in the list, so the lines must keep their order. Collecting and
 * dismissing both put a new order in this one's place.
 */
#include "game/orders/truck/FoodTruckOrderItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Math.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/kinds/VoucherItem.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/orders/model/OrderLines.h"
#include "game/orders/truck/FoodTruckAnalytics.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/OrderNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"

FoodTruckOrderItem::FoodTruckOrderItem(FoodTruckOrderItemDescription* description)
    : BaseItem(description), orderDescription(description) {}

FoodTruckOrderItem* FoodTruckOrderItem::GetViewedPlayerSavedOrder() {
    const LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
    return player ? player->FindItemWithType<FoodTruckOrderItem>() : nullptr;
}

Item::FoodTruckComponent* FoodTruckOrderItem::GetFoodTruckComponent() const {
    return Owner() ? Owner()->FindItemComponent<Item::FoodTruckComponent>() : nullptr;
}

bool FoodTruckOrderItem::IsCurrent() {
    return Owner() && Owner()->OwnsItem(this);
}

std::string FoodTruckOrderItem::ToString() const {
    std::string text = std::to_string(description->id);
    for (const FoodTruckOrderIngredient* line : orderIngredients) {
        text += "," + line->ToString();
    }
    return text;
}

// The lines.

Ptr<FoodTruckOrderIngredient> FoodTruckOrderItem::CreateOrderIngredient(IngredientItemDescription* ingredient,
                                                                        int count) {
    return Make<FoodTruckOrderIngredient>(ingredient, count, this);
}

// The return type is deduced, so this definition has to stay above AddOrderIngredientItem and
// ReadSaveDataImpl, which call it.
auto FoodTruckOrderItem::CreateLine() {
    return
        [this](IngredientItemDescription* ingredient, int count) { return CreateOrderIngredient(ingredient, count); };
}

FoodTruckOrderIngredient* FoodTruckOrderItem::AddOrderIngredientItem(IngredientItemDescription* ingredient, int count,
                                                                     bool aggregateIngredients) {
    // Coins and experience are summed over the lines, so a reward built earlier no longer fits.
    // The next RewardLoots() builds a new one, and rolls the loot again.
    rewardLoots = nullptr;
    return OrderLines::Add(orderIngredients, ingredient, count, aggregateIngredients, CreateLine());
}

FoodTruckOrderIngredient* FoodTruckOrderItem::FindOrderIngredient(const IngredientItemDescription* ingredient) const {
    return OrderLines::Find(orderIngredients, ingredient);
}

int FoodTruckOrderItem::GetNumberOfCompletedSubOrders() const {
    // Counts lines with help that is still to be accepted, which the order's own IsComplete() does
    // not. All lines can therefore count here while the reward cannot be collected yet.
    return static_cast<int>(std::ranges::count_if(orderIngredients, [](auto& line) { return line->IsComplete(); }));
}

float FoodTruckOrderItem::GetProgressPercentage() const {
    const auto lineCount = static_cast<float>(orderIngredients.size());
    // An order without lines counts as finished, which also avoids dividing by zero. With 3 lines,
    // 2 of them complete, the result is about 0.67.
    return orderIngredients.empty() ? 1 : static_cast<float>(GetNumberOfCompletedSubOrders()) / lineCount;
}

// The phases.

bool FoodTruckOrderItem::IsInPreview() const {
    return !cooldown->IsCompleted(NowUtc());
}

bool FoodTruckOrderItem::IsRunning() const {
    return !IsInPreview() && !duration->IsCompleted(NowUtc());
}

DateTime FoodTruckOrderItem::GetStayEnd() const {
    // Before the stay starts, its end is projected from the full cooldown and the full stay. A
    // cooldown of 3600 seconds begun at 10:00 and a stay of 7200 give 13:00. Once the stay has
    // started, its own appointment decides.
    if (duration->HasStarted()) {
        return duration->GetCompleteTime();
    }
    return cooldown->StartTime().AddSeconds(orderDescription->cooldown).AddSeconds(orderDescription->duration);
}

bool FoodTruckOrderItem::IsExpired() const {
    return NowUtc() > GetStayEnd();
}

bool FoodTruckOrderItem::IsComplete() const {
    // Also true for an order without lines, since all_of holds for an empty range.
    return std::ranges::all_of(orderIngredients, [](auto& line) { return line->HasRewardBeenCollected(); });
}

void FoodTruckOrderItem::StartCooldown(DateTime startTime, float progress) {
    cooldown->Start(startTime, orderDescription->cooldown, progress);
}

bool FoodTruckOrderItem::TryBuySkipToCooldown() {
    GemSpendAnalyticsEvent event(Owner(), GemSpendGameAction::SkipCruiseShipCooldown, GemSpendType::SkipTime,
                                 GemSpendGameFeature::CruiseShip);
    // IsCurrent() has to come first, because it makes sure that there is an owner to dereference.
    // The journal entry and the event follow only when the purchase went through.
    if (!IsCurrent() || !cooldown->TryBuySkip(*Owner(), NowUtc(), &event)) {
        return false;
    }
    ValidationManager::Instance()->SkipFoodTruckCooldown(description->id);
    event.Send();
    return true;
}

bool FoodTruckOrderItem::TryStartingOrder() {
    // Fails once the stay has started, so calling this repeatedly cannot restart it.
    if (!IsReadyToStart()) {
        return false;
    }
    DateTime start = NowUtc();
    // The server starts the stay by itself when it is told of a skip.
    if (!cooldown->IsSkipped()) {
        // The stay counts from the end of the cooldown, not from this call. If the cooldown ended
        // at 12:00 and the game notices at 12:10, a stay of 7200 seconds still ends at 14:00.
        // After a skip it counts from now.
        start = cooldown->GetCompleteTime();
        ValidationManager::Instance()->StartFoodTruckOrder(description->id);
    }
    duration->Start(start, orderDescription->duration);
    return true;
}

// Ending.

bool FoodTruckOrderItem::TryCollectReward(DateTime now, LootRewards& lootRewards) {
    // Cleared before the checks, so the caller finds an empty list after a refusal too.
    lootRewards.clear();
    Item::FoodTruckComponent* truck = GetFoodTruckComponent();
    if (!IsComplete() || hasRewardBeenCollected || !IsCurrent() || !truck) {
        return false;
    }
    // Set before anything is granted, so that a second call, even one made while the rewards are
    // being handed out, is turned away above.
    hasRewardBeenCollected = true;

    LocalPlayer& player = *Owner();
    const Ptr<ZarvoAnalyticsEvent> event = FoodTruckAnalytics::CreateCruiseShipCompleteEvent(*this, now);
    // Granting empties the list, and those who hear of the order still read its reward.
    lootRewards = Make<Loots>(RewardLoots()->rewards)->AddPendingRewardsToPlayer(player, event);
    // Kept apart from the merged list, because the journal entry below takes the quest rewards on
    // their own.
    const LootRewards questRewards = ReportTaskAction(player, QuestTaskAction::CompleteFoodTruckOrder);
    lootRewards.insert(lootRewards.end(), questRewards.begin(), questRewards.end());
    truck->OnOrderCompleted();

    // Drawn after OnOrderCompleted(), so the new order is made for the truck as that call leaves
    // it. Its cooldown is started before the order is written for the server, which thus receives
    // the running timer.
    FoodTruckOrderItem* next = CreateOrder(*truck);
    next->StartCooldown(now, 0);
    ValidationManager::Instance()->CompleteAndCreateFoodTruckOrder(description->id, next->GetOrderItemNode(),
                                                                   Loots::WriteLootsNode(questRewards));
    player.RemoveItem(this);
    event->Send();
    GameEventManager::Instance()->NotifyFoodTruckOrderCompleted(this);
    return true;
}

void FoodTruckOrderItem::Dismiss(DateTime now) {
    Item::FoodTruckComponent* truck = GetFoodTruckComponent();
    if (!IsCurrent() || !truck) {
        return;
    }
    // Only a truck that is sent away early is reported as dismissed; one whose stay has run out
    // leaves without the event.
    if (!IsExpired()) {
        FoodTruckAnalytics::SendCruiseShipDismissEvent(*this, now);
    }
    // Messages name an order by an id that all orders share, plus a line index. One left over from
    // this order would match a line of the next.
    ClearHelpMessages(now);
    // The replacement is made before the listeners are called, so they receive an order that
    // exists. Here the event is fired at once, whereas TryCollectReward leaves that to its caller.
    NotifyCompleted(CreateSubsequentOrder(*truck));
}

// The reward.

int FoodTruckOrderItem::CalculateReward(int (OrderIngredient::*lineReward)(LocalPlayer&) const,
                                        float (FoodTruckLevelDescription::*bonus)() const) const {
    // Adds up the lines, applies the golden or the normal multiplier, and then adds the truck
    // level's bonus as a share of that result. A base of 120 with a bonus of 0.1 gives 120 + 12 =
    // 132. Without an owner each line adds 0, and without a truck or level there is no bonus.
    int sum = 0;
    for (const FoodTruckOrderIngredient* line : orderIngredients) {
        sum += Owner() ? (line->*lineReward)(*Owner()) : 0;
    }
    const int base = OrderLines::ApplyRewardMultiplyer(
        sum, isGolden ? orderDescription->goldenRewardMultiplier : orderDescription->rewardMultiplier);
    const Item::FoodTruckComponent* truck = GetFoodTruckComponent();
    const FoodTruckLevelDescription* level = truck ? truck->GetLevelDescription() : nullptr;
    return level ? base + RoundToInt((level->*bonus)() * static_cast<float>(base)) : base;
}

int FoodTruckOrderItem::CalculateRewardCoins() const {
    return CalculateReward(&OrderIngredient::GetRewardCoin, &FoodTruckLevelDescription::GetCoinBonusMultiplier);
}

int FoodTruckOrderItem::CalculateRewardExp() const {
    return CalculateReward(&OrderIngredient::GetRewardExp, &FoodTruckLevelDescription::GetExpBonusMultiplier);
}

const LootDescription* FoodTruckOrderItem::ChooseLoot() const {
    // A golden order takes its special loot whatever its template says. Otherwise the template
    // names the loot, and null, for an unknown template or one without a loot id, leaves just
    // experience and coins.
    if (isGolden) {
        return orderDescription->specialLoot;
    }
    const auto* orderTemplate = DescriptionDatabase::FindDescription<FoodTruckOrderTemplateDescription>(templateId);
    const std::optional<int> lootId = orderTemplate ? orderTemplate->GetLootId() : std::nullopt;
    return lootId ? orderDescription->FindLoot(*lootId) : nullptr;
}

Ptr<Loots> FoodTruckOrderItem::CreateRewardLoots() const {
    const LootDescription* loot = ChooseLoot();
    const LootRewards rolled = loot ? loot->CreateLootRewards() : LootRewards();
    LootRewards rewards{Make<LootExpReward>(CalculateRewardExp())};
    // The rolled loot goes in backwards: a roll of A, B gives experience, B, A, coins.
    rewards.insert(rewards.end(), rolled.rbegin(), rolled.rend());
    rewards.push_back(Make<LootCoinReward>(CalculateRewardCoins()));
    return Make<Loots>(std::move(rewards));
}

Loots* FoodTruckOrderItem::RewardLoots() {
    // Built once and then shared by the menus, the save and the payout, so the player gets what he
    // was shown. Even asking for the coins alone fixes the roll.
    if (!rewardLoots) {
        rewardLoots = CreateRewardLoots();
    }
    return rewardLoots;
}

int FoodTruckOrderItem::GetRewardCoins() {
    return OrderLines::CoinsOf(*RewardLoots());
}

int FoodTruckOrderItem::GetRewardExp() {
    return OrderLines::ExpOf(*RewardLoots());
}

LootItemReward* FoodTruckOrderItem::GetRewardVoucher() {
    LootItemReward* reward = RewardLoots()->GetReward<LootItemReward>();
    return reward && As<VoucherItemDescription>(reward->itemDescription) ? reward : nullptr;
}

bool FoodTruckOrderItem::IsRewardSilverVoucher() {
    const LootItemReward* voucher = GetRewardVoucher();
    return voucher && voucher->itemDescription->id == ZarvoConstants::SILVER_VOUCHER_RESOURCE_ID;
}

// Help.

bool FoodTruckOrderItem::IsHelpRequestAvailable() const {
    return helpRequestCount < orderDescription->maxFoodTruckHelpRequest;
}

int FoodTruckOrderItem::HelpRequestGiven() const {
    // A requested line that the owner delivered himself counts as well, since IsComplete() does
    // not ask who filled it.
    const auto isGiven = [](auto& line) { return line->HasRequestHelp() && line->IsComplete(); };
    return static_cast<int>(std::ranges::count_if(orderIngredients, isGiven));
}

std::string FoodTruckOrderItem::GetHelpRequestProgressString() const {
    return fmt::format("{}/{}", helpRequestCount, orderDescription->maxFoodTruckHelpRequest);
}

void FoodTruckOrderItem::AskForHelp(FoodTruckOrderIngredient& line) {
    // A line that was counted twice would leave a request open for ever.
    if (!IsHelpRequestAvailable() || line.HasRequestHelp()) {
        return;
    }
    // The counter and the line's mark have to change together, because IsHelpSatisfied() compares
    // the number of marked, complete lines with this counter.
    RegisterHelpRequest();
    line.MarkForHelp();
    ValidationManager::Instance()->AskForFoodTruckOrderIngredientHelp(description->id, line.SlotIndex());
    FoodTruckAnalytics::SendCruiseJobAskForHelpEvent(line, NowUtc());
}

bool FoodTruckOrderItem::CanAcceptHelp(const FoodTruckHelpMessageNode& message) const {
    // The index comes from a message, so both bounds are tested before it is used on the list. The
    // last test asks for collected rather than complete, so help that is merely shown on a line
    // does not rule out accepting it.
    return message.index >= 0 && message.index < std::ssize(orderIngredients) && message.orderId == description->id &&
           !orderIngredients[message.index]->HasRewardBeenCollected();
}

bool FoodTruckOrderItem::AcceptHelpFromUser(FoodTruckHelpMessageNode& message) {
    // AcceptHelp() can still refuse, and then nothing is journalled.
    if (!CanAcceptHelp(message) || !orderIngredients[message.index]->AcceptHelp(&message)) {
        return false;
    }
    ValidationManager::Instance()->AcceptFoodTruckOrderIngredientHelp(message.orderId, message.index);
    return true;
}

FoodTruckHelpMessageNode* FoodTruckOrderItem::GetHelpMessageForIndex(const LocalPlayer* player, int index) const {
    if (!player) {
        return nullptr;
    }
    for (FoodTruckHelpMessageNode* message : player->GetMessages<FoodTruckHelpMessageNode>()) {
        // The first match wins. Messages that name the player himself as the helper are passed
        // over.
        if (message->orderId == description->id && message->index == index && message->helperId != player->userId) {
            return message;
        }
    }
    return nullptr;
}

void FoodTruckOrderItem::SetVisitingHelpMessagesForIngredients() {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    // Attaching a message makes a line count as helped, so on the player's own game this must wait
    // until he accepts it.
    if (!viewed || viewed == MainController::GetLocalPlayer()) {
        return;
    }
    for (FoodTruckOrderIngredient* line : orderIngredients) {
        line->UpdateHelpMessage(GetHelpMessageForIndex(viewed, line->SlotIndex()));
    }
}

void FoodTruckOrderItem::ClearHelpMessages(DateTime now) {
    MainController::GetCurrentlyViewedPlayer()->RemoveMessages<FoodTruckHelpMessageNode>(now);
}

// Saving.

Ptr<OrderItemNode> FoodTruckOrderItem::GetOrderItemNode() {
    return As<OrderItemNode>(WriteSaveData());
}

void FoodTruckOrderItem::WriteSaveDataImpl(BinaryWriter& writer) {
    // The fields carry no names, so ReadSaveDataImpl must read them in exactly this order. The
    // lines, the template and the reward are written only in the node form below.
    SerializerUtils::WriteDummySerializerHeader(writer);
    duration->WriteSaveData(writer);
    cooldown->WriteSaveData(writer);
    writer.WriteInt32(helpRequestCount);
    writer.WriteBool(hasRewardBeenCollected);
}

void FoodTruckOrderItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    duration->ReadSaveData(reader);
    cooldown->ReadSaveData(reader);
    helpRequestCount = reader.ReadInt32();
    hasRewardBeenCollected = reader.ReadBool();
}

Ptr<ItemNode> FoodTruckOrderItem::WriteSaveDataImpl() {
    const auto node = Make<FoodTruckOrderItemNode>();
    node->duration = duration->WriteNode();
    node->cooldown = cooldown->WriteNode();
    node->helpRequestCount = helpRequestCount;
    node->rewardCollected = hasRewardBeenCollected;
    node->templateId = templateId;
    node->isGolden = isGolden;
    // Goes through RewardLoots() and not the member, so a reward that was never asked for is
    // rolled now. Loading then restores that one instead of rolling another.
    OrderLines::Write(*node, *RewardLoots(), orderIngredients);
    return node;
}

void FoodTruckOrderItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<FoodTruckOrderItemNode>(record);
    duration->ReadNode(node.duration);
    cooldown->ReadNode(node.cooldown);
    helpRequestCount = node.helpRequestCount;
    hasRewardBeenCollected = node.rewardCollected;
    templateId = node.templateId;
    isGolden = node.isGolden;
    // The lines are rebuilt through CreateLine(), which ties each of them to this order.
    OrderLines::Read(node, rewardLoots, orderIngredients, CreateLine());
}
