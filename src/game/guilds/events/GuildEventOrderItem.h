#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "game/orders/model/OrderItem.h"
#include "game/orders/model/PredefinedOrders.h"

class GuildEventItem;
class GuildEventLeaderboardGroupCache;
class GuildEventOrderItem;
class Guild;
class IngredientGuildEventDescription;
class IngredientGuildEventEntryDescription;
class LootReward;
class ZarvoAnalyticsEvent;
enum class AnalyticsEventName;

using LootRewards = std::vector<Ptr<LootReward>>;

/// The board's parameters at one club event level.
class GuildEventOrderItemLevelDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// By weight; 1 when nothing can be picked.
    int PickUniqueItemCount() const;
    bool PickExpressOrder() const;

    int level = 0;
    int maxNormalPoints = 0;
    int minNormalPoints = 0;
    int maxItemsPerOrder = 0;
    int maxOrders = 0;
    int maxExpressOrders = 0;
    /// In percent.
    float expressOrderChance = 0;
    std::vector<Ptr<OrderItemUniqueItemCountDescription>> uniqueItemCounts;
};

/// <predefinedOrder> of a club event: an express order, whose id the order keeps.
class GuildEventOrderPredefinedOrderDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int level = 1;
    /// In seconds.
    int duration = 0;
    std::vector<Ptr<PredefinedOrderIngredientDescription>> ingredients;
};

/// <guildEventOrder>: the orders of one club event.
class GuildEventOrderItemDescription : public OrderItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<OrderItem> CreateOrderItem() override;
    Ptr<GuildEventOrderItem> CreateGuildEventOrderItem();
    SceneObject* CreateIcon(SceneObject* parent) override;

    /// The entry of that level, else the last one; null without any.
    GuildEventOrderItemLevelDescription* GetLevelDescription(int level) const;

    int guildEventId = 0;
    /// In seconds.
    int discardDuration = 0;
    int heat = 0;
    std::vector<Ptr<GuildEventOrderItemLevelDescription>> levels;
    std::vector<Ptr<GuildEventOrderPredefinedOrderDescription>> predefinedOrders;
};

/// One line of a club event order: it pays event points instead of coins and experience.
class GuildEventOrderIngredient : public OrderIngredient {
public:
    GuildEventOrderIngredient(IngredientItemDescription* ingredient, int count, int guildEventId);

    int GetIndividualRewardCoin(LocalPlayer& /*player*/) const override { return 0; }
    int GetIndividualRewardExp(LocalPlayer& /*player*/) const override { return 0; }
    /// The whole line's; 0 without an entry for the event.
    int GetEventPoints(bool isExpressOrder) const;
    int GetMasteryBonusPoints(LocalPlayer& player) const;

    using OrderIngredient::ReadSaveData;
    using OrderIngredient::WriteSaveData;
    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;

    Ptr<IngredientGuildEventDescription> ingredientGuildEventDescription;
    Ptr<IngredientGuildEventEntryDescription> ingredientGuildEventEntryDescription;
};

/// An order of the club event's board. Normal orders wait for ever; express ones, made from a predefined order, pay
/// more and expire. Each action journals itself; one that fails changes nothing.
class GuildEventOrderItem : public MenuOrderItem {
public:
    explicit GuildEventOrderItem(GuildEventOrderItemDescription* description) : MenuOrderItem(description) {}

    GuildEventOrderItemDescription* GetGuildEventOrderItemDescription() const;

    bool isExpressOrder() const { return expireAppointment != nullptr; }
    /// In seconds; 0 for a normal order.
    float GetExpireTimeLeft(DateTime now) const;
    bool IsExpired(DateTime now) const;
    int CalculateRewardEventPoints() const;
    int GetMasteryBonusPoints() const;

    void StartExpressOrder(const GuildEventOrderPredefinedOrderDescription& predefinedOrder, DateTime now);
    /// `rewards` are the heat and the quests' rewards, all pending.
    bool TryServe(DateTime now, GuildEventItem* guildEventItem, Guild* playerGuild,
                  GuildEventLeaderboardGroupCache* leaderboardGroupCache, LootRewards& rewards, int& eventPoints,
                  int& masteryBonusPoints);
    void Discard(DateTime now) override;
    bool TryBuySkipDiscard(DateTime now) override;
    bool TryExpire(DateTime now);
    Ptr<ZarvoAnalyticsEvent> CreateOrderAnalyticsEvent(AnalyticsEventName eventName) const;

    Ptr<Item::Appointment> expireAppointment;
    int predefinedOrderId = 0;

    Event<> DiscardedEvent;
    Event<GuildEventOrderItem*> ExpiredEvent;
    Event<GuildEventOrderItem*> DiscardSkippedEvent;
    Event<GuildEventOrderItem*> ServedEvent;

protected:
    /// Empty: the order pays points, not loot.
    Ptr<Loots> CreateRewardLoots() const override;
    Ptr<OrderIngredient> CreateOrderIngredient(IngredientItemDescription* ingredient, int count) override;
    Ptr<OrderItemNode> WriteOrderItemNode() override;
    void ReadOrderItemNode(const OrderItemNode& record) override;

private:
    void RemoveFromOwner();
};
