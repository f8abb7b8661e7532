/*
 * Handles one line of a truck order: what it costs, what it pays and how it gets filled. The
 * player delivers to his own order through TryCollectReward. For a friend's order,
 * TryCompleteHelperReward reports the delivery to the help service and OnCompletedHelperReward
 * takes the ingredients and pays the helper, while AcceptHelp records a helper's message on a line
 * that asked for help. These paths meet in hasRewardBeenCollected, which marks the line as filled.
 * Journal, help service and messages name a line by order id and slot index, so its place in the
 * order's list matters.
 */
#include "game/orders/truck/FoodTruckOrderIngredient.h"

#include <algorithm>

#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/LootHeatReward.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootContext.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/Loots.h"
#include "game/orders/truck/FoodTruckAnalytics.h"
#include "game/orders/truck/FoodTruckOrderDescriptions.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/OrderNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"
#include "game/social/help/HelpExpItem.h"
#include "game/social/help/HelpManager.h"
#include "game/social/help/HelpService.h"
#include "game/social/relationships/LootSocialExpReward.h"

FoodTruckOrderIngredient::FoodTruckOrderIngredient(IngredientItemDescription* ingredient, int count,
                                                   FoodTruckOrderItem* order)
    : OrderIngredient(ingredient, count),
      foodTruckOrderItem(order),
      foodTruckDescription(ingredient ? ingredient->GetItemComponentDescription<IngredientFoodTruckDescription>()
                                      : nullptr) {}

FoodTruckOrderItem* FoodTruckOrderIngredient::Order() const {
    return foodTruckOrderItem;
}

// Needs an order and does not test for one, so callers that may lack it check Order() first.
int FoodTruckOrderIngredient::OrderId() const {
    return foodTruckOrderItem->description->id;
}

// Compares by identity, because an order may hold several lines with the same ingredient and
// count. A line that is not in the list gives the list's size, for example 4 in an order of four
// lines.
int FoodTruckOrderIngredient::SlotIndex() const {
    const FoodTruckOrderItem::Lines& lines = foodTruckOrderItem->OrderIngredients();
    const auto isThis = [this](const FoodTruckOrderIngredient* line) { return line == this; };
    return static_cast<int>(std::ranges::find_if(lines, isThis) - lines.begin());
}

// The level of the player's own product decides. Without a product or a level the ingredient's
// food-truck description does, and without that the result is 0.
int FoodTruckOrderIngredient::GetIndividualRewardCoin(LocalPlayer& player) const {
    if (const ProductItem* product = GetProductItem(player); product && product->LevelDescription()) {
        return product->LevelDescription()->foodTruckCoin;
    }
    return foodTruckDescription ? foodTruckDescription->coin : 0;
}

int FoodTruckOrderIngredient::GetIndividualRewardExp(LocalPlayer& player) const {
    if (const ProductItem* product = GetProductItem(player); product && product->LevelDescription()) {
        return product->LevelDescription()->foodTruckExp;
    }
    return foodTruckDescription ? foodTruckDescription->exp : 0;
}

Ptr<Loots> FoodTruckOrderIngredient::CreateRewardLoots(LocalPlayer& player) const {
    return Make<Loots>(
        LootRewards{Make<LootCoinReward>(GetRewardCoin(player)), Make<LootExpReward>(GetRewardExp(player))});
}

Ptr<CostGroupDescription> FoodTruckOrderIngredient::GetCost() const {
    const auto cost = Make<CostGroupDescription>();
    // A stale line yields an empty group, so its ingredient is not used to build a cost.
    if (!IsStale()) {
        cost->costs.push_back(Make<ItemCostDescription>(ingredientItemDescription, count));
    }
    return cost;
}

// The list is emptied first, so the caller finds nothing in it after a false. On success it holds
// the line's own rewards, followed by those from quests.
bool FoodTruckOrderIngredient::TryCollectReward(LocalPlayer& player, DateTime now, LootRewards& lootRewards) {
    lootRewards.clear();
    // The truck may have left while the player was buying what he lacked.
    if (hasRewardBeenCollected || !Order() || !player.OwnsItem(Order()) ||
        !GetCost()->TryDeductFromPlayer(player, nullptr)) {
        return false;
    }
    hasRewardBeenCollected = true;

    const Ptr<ZarvoAnalyticsEvent> event = FoodTruckAnalytics::CreateCruiseJobCompleteEvent(*this, player, now);
    const Ptr<Loots> loots = CreateRewardLoots(player);
    if (const auto* truck = As<FoodTruckOrderItemDescription>(Order()->description); truck && truck->heat > 0) {
        loots->rewards.push_back(Make<LootHeatReward>(truck->heat));
    }
    lootRewards = loots->AddPendingRewardsToPlayer(player, event);
    // Kept in a list of their own because the journal node below is written from the quest rewards
    // alone; the caller gets them joined to the rest.
    const LootRewards questRewards = ReportTaskAction(player, QuestTaskAction::CompleteFoodTruckOrderIngredient);
    lootRewards.insert(lootRewards.end(), questRewards.begin(), questRewards.end());
    event->Send();

    ValidationManager::Instance()->CompleteFoodTruckOrderIngredient(OrderId(), SlotIndex(),
                                                                    Loots::WriteLootsNode(questRewards));
    if (ChefChallengeItem* challenge = player.GetChefChallengeItem()) {
        challenge->NotifyTaskAction(ChefChallengeTaskAction::CompleteFoodTruckOrder, now);
    }
    GameEventManager::Instance()->NotifyFoodTruckOrderIngredientCompleted(this);
    return true;
}

// Marks a friend's line as filled and reports it to the help service; the helper's costs and
// rewards are left to OnCompletedHelperReward. False means that the line was already filled or has
// no owner.
bool FoodTruckOrderIngredient::TryCompleteHelperReward(bool withCash) {
    const FoodTruckOrderItem* order = Order();
    const LocalPlayer* owner = order ? order->Owner() : nullptr;
    if (hasRewardBeenCollected || !owner) {
        return false;
    }
    // Set before the service is looked up, so a second call returns false. Without a service the
    // line still counts as filled and the result is true.
    hasRewardBeenCollected = true;
    HelpService* help = HelpService::Instance();
    if (!help) {
        return true;
    }
    withCash ? help->HelpWithFoodTruckOrderForCash(owner->userId, OrderId(), SlotIndex())
             : help->HelpWithFoodTruckOrder(owner->userId, OrderId(), SlotIndex());
    help->EndBatch();
    HelpManager::DecrementCachedShipHelpRequestsCountForUser(owner->userId);
    return true;
}

// Here the player is the helper, and the owner is the one whose order it is. The flag is set
// without being tested, so it does not matter if TryCompleteHelperReward has set it already.
void FoodTruckOrderIngredient::OnCompletedHelperReward(LocalPlayer& player, DateTime now, LootRewards& lootRewards) {
    lootRewards.clear();
    hasRewardBeenCollected = true;
    FoodTruckOrderItem* order = Order();
    LocalPlayer* owner = order ? order->Owner() : nullptr;
    const Ptr<CostGroupDescription> cost = GetCost();
    const Ptr<GemSpendAnalyticsEvent> gemSpend =
        FoodTruckAnalytics::CreateBuyMissingIngredientsGemSpendAnalyticsEvent(*this, player);
    // Buying what is lacking comes first, so that the deduction can find it. The spending event is
    // kept, as its products are copied into the help event at the end.
    IngredientUtils::TryBuyMissingIngredientsFromCost(*cost, player, *gemSpend, /*validation=*/false);
    cost->TryDeductFromPlayer(player, nullptr);

    // The message tells the owner who filled which line. OrderId and SlotIndex both need the
    // order, hence the test.
    if (owner && order) {
        localHelpMessage = Make<FoodTruckHelpMessageNode>();
        localHelpMessage->helperId = player.userId;
        localHelpMessage->orderId = OrderId();
        localHelpMessage->index = SlotIndex();
        owner->AddMessage(localHelpMessage);
    }

    const auto event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::cruiseJobHelpOther, &player);
    const Ptr<Loots> loots = CreateRewardLoots(player);
    const auto* truck = order ? As<FoodTruckOrderItemDescription>(order->description) : nullptr;
    if (truck && truck->helpSocialExp > 0) {
        loots->rewards.push_back(Make<LootSocialExpReward>(truck->helpSocialExp));
    }
    const auto context = Make<SocialExpLootContext>(player, owner ? owner->userId : std::string());
    lootRewards = loots->AddPendingRewardsToPlayer(player, event, context.Get());
    // The help bar takes the points only while it has room.
    const HelpManager* help = HelpManager::Instance();
    const HelpExpItemDescription* helpExp = help ? help->GetHelpExpItemDescription() : nullptr;
    // Without help data the points credited are 0.
    const LootRewards points = HelpManager::CreditHelpPoints(player, helpExp ? helpExp->helpFoodTruckOrderPoints : 0);
    lootRewards.insert(lootRewards.end(), points.begin(), points.end());

    event->AddParam(AnalyticsEventParameter::collectibleName,
                    ingredientItemDescription ? ingredientItemDescription->Name() : std::string());
    event->AddParam(AnalyticsEventParameter::collectibleAmount, count);
    const double secondsLeft = order ? order->duration->GetTimeLeft(now) : 0.0;
    event->AddParam(AnalyticsEventParameter::minsRemaining, AnalyticsEventUtils::MinutesToTwoDecimals(secondsLeft));
    event->CopyProductsSpentFrom(*gemSpend);
    event->Send();
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyFoodTruckOrderHelped(this);
    }
}

// Gives the message that was accepted or restored for this line, not localHelpMessage, which is
// made on the helper's side.
FoodTruckHelpMessageNode* FoodTruckOrderIngredient::HelpMessage() const {
    return helpMessage;
}

// Help counts only for a line that asked for it and is still open. A second message is therefore
// refused, and the first helper stays on record.
bool FoodTruckOrderIngredient::AcceptHelp(FoodTruckHelpMessageNode* message) {
    if (!hasRequestHelp || hasRewardBeenCollected) {
        return false;
    }
    helpMessage = message;
    hasRewardBeenCollected = true;
    return true;
}

// Fills in a missing message but does not replace one, and leaves the filled flag alone.
void FoodTruckOrderIngredient::UpdateHelpMessage(FoodTruckHelpMessageNode* message) {
    if (!helpMessage) {
        helpMessage = message;
    }
}

// ReadSaveData must read in the same order: the header, then one bool. The help request and its
// message are not part of this format; the node below carries them.
void FoodTruckOrderIngredient::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteBool(hasRewardBeenCollected);
}

void FoodTruckOrderIngredient::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    hasRewardBeenCollected = reader.ReadBool();
}

Ptr<OrderIngredientNode> FoodTruckOrderIngredient::WriteOrderIngredientNode() {
    const auto node = Make<FoodTruckOrderIngredientNode>();
    node->rewardCollected = hasRewardBeenCollected;
    node->helpRequested = hasRequestHelp;
    node->acceptedHelp = helpMessage;
    return node;
}

void FoodTruckOrderIngredient::ReadOrderIngredientNode(const OrderIngredientNode* node) {
    // A node of another kind leaves the line unchanged. One of the right kind overwrites
    // helpMessage too, so a node without a message clears it.
    if (const auto* saved = As<FoodTruckOrderIngredientNode>(node)) {
        hasRewardBeenCollected = saved->rewardCollected;
        hasRequestHelp = saved->helpRequested;
        helpMessage = As<FoodTruckHelpMessageNode>(saved->acceptedHelp);
    }
}
