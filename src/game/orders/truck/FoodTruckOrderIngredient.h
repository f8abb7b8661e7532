#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "game/orders/model/OrderIngredient.h"

class CostGroupDescription;
class FoodTruckHelpMessageNode;
class FoodTruckOrderItem;
class IngredientFoodTruckDescription;
class LootReward;
class Loots;

using LootRewards = std::vector<Ptr<LootReward>>;

/// One line of the truck's order. It is delivered, helped and rewarded on its own.
class FoodTruckOrderIngredient : public OrderIngredient {
public:
    FoodTruckOrderIngredient(IngredientItemDescription* ingredient, int count, FoodTruckOrderItem* order);

    /// Null once the order is gone.
    FoodTruckOrderItem* Order() const;
    int OrderId() const;
    int SlotIndex() const;

    /// Delivered, or covered by help that the owner has accepted.
    bool HasRewardBeenCollected() const { return hasRewardBeenCollected; }
    /// Also with help that the owner has not seen yet.
    bool IsComplete() const { return hasRewardBeenCollected || IsHelpAccepted(); }

    // Delivering.

    int GetIndividualRewardCoin(LocalPlayer& player) const override;
    int GetIndividualRewardExp(LocalPlayer& player) const override;
    Ptr<Loots> CreateRewardLoots(LocalPlayer& player) const;
    /// Empty for a stale line, which is delivered for nothing.
    Ptr<CostGroupDescription> GetCost() const;
    /// Takes the units from the owner and journals. The rewards are pending, and the caller shows them.
    bool TryCollectReward(LocalPlayer& player, DateTime now, LootRewards& lootRewards);

    // Help.

    bool HasRequestHelp() const { return hasRequestHelp; }
    bool IsHelpAccepted() const { return helpMessage != nullptr; }
    FoodTruckHelpMessageNode* HelpMessage() const;
    /// The request is still open.
    bool CanHaveHelp() const { return hasRequestHelp && !IsComplete(); }
    void MarkForHelp() { hasRequestHelp = true; }
    bool AcceptHelp(FoodTruckHelpMessageNode* message);
    /// A line keeps the message that it has.
    void UpdateHelpMessage(FoodTruckHelpMessageNode* message);

    // Helping a friend, on the helper's game.

    /// Marks the friend's line delivered and sends the help at once; false when it was delivered already.
    bool TryCompleteHelperReward(bool withCash);
    /// Once the server has taken the help: takes the units from the helper, buying what he lacks without a journal
    /// entry (the cash command told the server), shows the help on the friend's truck and pays the helper. The
    /// rewards are pending, and the caller shows them.
    void OnCompletedHelperReward(LocalPlayer& player, DateTime now, LootRewards& lootRewards);
    /// The help that this game gave with the line; null when it gave none.
    FoodTruckHelpMessageNode* LocalHelpMessage() const { return localHelpMessage; }

    using OrderIngredient::ReadSaveData;
    using OrderIngredient::WriteSaveData;
    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;

protected:
    Ptr<OrderIngredientNode> WriteOrderIngredientNode() override;
    void ReadOrderIngredientNode(const OrderIngredientNode* node) override;

private:
    Ref<FoodTruckOrderItem> foodTruckOrderItem;
    /// Null when the truck no longer takes the ingredient.
    Ptr<IngredientFoodTruckDescription> foodTruckDescription;
    bool hasRewardBeenCollected = false;
    bool hasRequestHelp = false;
    Ptr<FoodTruckHelpMessageNode> helpMessage;
    Ptr<FoodTruckHelpMessageNode> localHelpMessage;
};
