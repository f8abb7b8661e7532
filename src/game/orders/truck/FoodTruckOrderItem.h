#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "game/items/Appointment.h"
#include "game/items/BaseItem.h"
#include "game/orders/truck/FoodTruckOrderDescriptions.h"
#include "game/orders/truck/FoodTruckOrderIngredient.h"

class LootItemReward;
class OrderItemNode;

namespace Item {
class FoodTruckComponent;
}

/// The food truck's order: first the truck is away for the `cooldown`, then it stays for the `duration`.
///  - Once the truck is built the player has exactly one, since every way out of an order creates the next.
///  - Each change is journalled here. The commands name an order by its description's id, which all of them share.
///  - The reward is rolled when the order is first written, and then stays as it is.
class FoodTruckOrderItem : public Item::BaseItem {
public:
    using Lines = std::vector<Ptr<FoodTruckOrderIngredient>>;
    using Ingredients = std::vector<Ptr<IngredientItemDescription>>;

    explicit FoodTruckOrderItem(FoodTruckOrderItemDescription* description);

    /// Null when he has none.
    static FoodTruckOrderItem* GetViewedPlayerSavedOrder();

    // Making orders, for the local player.

    static Ingredients CreateValidOrderIngredients();
    /// Nobody owns it yet. Without a template to draw it has no lines.
    static Ptr<FoodTruckOrderItem> CreateRandomOrderWithParameters(const Item::FoodTruckComponent& truck);
    /// Its cooldown is over already.
    static FoodTruckOrderItem* CreateFirstOrder(const Item::FoodTruckComponent& truck);
    /// Replaces the player's order, which pays nothing.
    static FoodTruckOrderItem* CreateSubsequentOrder(Item::FoodTruckComponent& truck);

    // What it is.

    /// The owner's; null without one.
    Item::FoodTruckComponent* GetFoodTruckComponent() const;
    bool IsGolden() const { return isGolden; }
    /// It is not saved, so null for an order that was loaded.
    FoodTruckTemplateDifficultyDescription* Difficulty() const { return difficulty; }
    std::string ToString() const;

    // The lines.

    const Lines& OrderIngredients() const { return orderIngredients; }
    FoodTruckOrderIngredient* AddOrderIngredientItem(IngredientItemDescription* ingredient, int count,
                                                     bool aggregateIngredients);
    FoodTruckOrderIngredient* FindOrderIngredient(const IngredientItemDescription* ingredient) const;
    int GetNumberOfCompletedSubOrders() const;
    /// From 0 to 1.
    float GetProgressPercentage() const;

    // The phases, by the game clock.

    bool IsInPreview() const;
    bool IsAway() const { return !duration->HasStarted(); }
    bool IsReadyToStart() const { return !IsInPreview() && IsAway(); }
    bool IsRunning() const;
    /// The stay's end has passed, even if the stay was never started. A skipped stay keeps its end.
    bool IsExpired() const;
    /// Every line has been collected.
    bool IsComplete() const;
    bool IsDone() const { return IsComplete() && hasRewardBeenCollected; }

    /// `progress`, from 0 to 1, is the share that has already passed.
    void StartCooldown(DateTime startTime, float progress);
    bool TryBuySkipToCooldown();
    bool TryStartingOrder();

    // Ending.

    /// The rewards are pending. The caller shows them, and then calls NotifyCompleted with the player's new order.
    bool TryCollectReward(DateTime now, LootRewards& lootRewards);
    /// Does nothing for an order that has been collected or replaced.
    void Dismiss(DateTime now);
    void NotifyCompleted(FoodTruckOrderItem* newOrder) { OrderCompletedEventHandler.Fire(newOrder); }

    // The reward.

    int CalculateRewardCoins() const;
    int CalculateRewardExp() const;
    /// Experience first, coins last.
    Loots* RewardLoots();
    int GetRewardCoins();
    int GetRewardExp();
    /// Null unless the first item of the reward is a voucher.
    LootItemReward* GetRewardVoucher();
    bool IsRewardSilverVoucher();

    // Help. A request stays counted after its line is done.

    bool IsHelpRequestAvailable() const;
    int HelpRequestGiven() const;
    bool IsHelpRequested() const { return HelpRequestGiven() < helpRequestCount; }
    bool IsHelpSatisfied() const { return HelpRequestGiven() == helpRequestCount; }
    /// Such as "2/3".
    std::string GetHelpRequestProgressString() const;
    void AskForHelp(FoodTruckOrderIngredient& line);
    bool CanAcceptHelp(const FoodTruckHelpMessageNode& message) const;
    bool AcceptHelpFromUser(FoodTruckHelpMessageNode& message);
    /// Null when nobody else has helped with that line.
    FoodTruckHelpMessageNode* GetHelpMessageForIndex(const LocalPlayer* player, int index) const;
    /// On a visit, shows the help that the owner has not accepted yet.
    void SetVisitingHelpMessagesForIngredients();

    const Ptr<FoodTruckOrderItemDescription> orderDescription;
    const Ptr<Item::Appointment> cooldown = Make<Item::Appointment>();
    const Ptr<Item::Appointment> duration = Make<Item::Appointment>();
    /// With the order that takes this one's place.
    Event<FoodTruckOrderItem*> OrderCompletedEventHandler;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    static FoodTruckOrderItem* CreateOrder(const Item::FoodTruckComponent& truck);
    static void ClearHelpMessages(DateTime now);

    Ptr<FoodTruckOrderIngredient> CreateOrderIngredient(IngredientItemDescription* ingredient, int count);
    /// Makes a line with CreateOrderIngredient.
    auto CreateLine();
    void AddLinesFor(const TemplateEntry& entry, Ingredients& candidates);
    /// Whether it is still its owner's order.
    bool IsCurrent();
    DateTime GetStayEnd() const;
    int CalculateReward(int (OrderIngredient::*lineReward)(LocalPlayer&) const,
                        float (FoodTruckLevelDescription::*bonus)() const) const;
    const LootDescription* ChooseLoot() const;
    Ptr<Loots> CreateRewardLoots() const;
    void RegisterHelpRequest() { ++helpRequestCount; }
    Ptr<OrderItemNode> GetOrderItemNode();

    Lines orderIngredients;
    Ptr<Loots> rewardLoots;
    Ptr<FoodTruckTemplateDifficultyDescription> difficulty;
    int templateId = 0;
    int helpRequestCount = 0;
    bool hasRewardBeenCollected = false;
    bool isGolden = false;
};
