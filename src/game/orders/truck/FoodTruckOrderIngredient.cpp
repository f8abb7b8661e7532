#include "game/orders/truck/FoodTruckOrderIngredient.h"

#include <algorithm>

#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/LootHeatReward.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/Loots.h"
#include "game/orders/truck/FoodTruckAnalytics.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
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

FoodTruckOrderIngredient::FoodTruckOrderIngredient(IngredientItemDescription* ingredient, int count,
                                                   FoodTruckOrderItem* order)
    : OrderIngredient(ingredient, count),
      foodTruckOrderItem(order),
      foodTruckDescription(ingredient ? ingredient->GetItemComponentDescription<IngredientFoodTruckDescription>()
                                      : nullptr) {}

FoodTruckOrderItem* FoodTruckOrderIngredient::Order() const {
    return foodTruckOrderItem;
}

int FoodTruckOrderIngredient::OrderId() const {
    return foodTruckOrderItem->description->id;
}

int FoodTruckOrderIngredient::SlotIndex() const {
    const FoodTruckOrderItem::Lines& lines = foodTruckOrderItem->OrderIngredients();
    const auto isThis = [this](const FoodTruckOrderIngredient* line) { return line == this; };
    return static_cast<int>(std::ranges::find_if(lines, isThis) - lines.begin());
}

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
    if (!IsStale()) {
        cost->costs.push_back(Make<ItemCostDescription>(ingredientItemDescription, count));
    }
    return cost;
}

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

FoodTruckHelpMessageNode* FoodTruckOrderIngredient::HelpMessage() const {
    return helpMessage;
}

bool FoodTruckOrderIngredient::AcceptHelp(FoodTruckHelpMessageNode* message) {
    if (!hasRequestHelp || hasRewardBeenCollected) {
        return false;
    }
    helpMessage = message;
    hasRewardBeenCollected = true;
    return true;
}

void FoodTruckOrderIngredient::UpdateHelpMessage(FoodTruckHelpMessageNode* message) {
    if (!helpMessage) {
        helpMessage = message;
    }
}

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
    if (const auto* saved = As<FoodTruckOrderIngredientNode>(node)) {
        hasRewardBeenCollected = saved->rewardCollected;
        hasRequestHelp = saved->helpRequested;
        helpMessage = As<FoodTruckHelpMessageNode>(saved->acceptedHelp);
    }
}
