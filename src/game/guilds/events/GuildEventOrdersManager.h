#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class GuildEventItem;
class GuildEventOrderIngredient;
class GuildEventOrderItem;
class GuildEventOrderItemDescription;
class GuildEventOrderItemLevelDescription;
class GuildEventOrderPredefinedOrderDescription;
class IngredientItemDescription;
class LocalPlayer;
class OrderItem;

/// The board of the running club event's orders: filled up to its level's limit with express orders, taken from the
/// predefined ones, or random ones inside the level's band of points; new orders keep clear of those on the board
/// and of the last served one; every creation and removal is journalled.
///  - Without order data for the event nothing is made, and the board keeps what it has.
///  - A random order may end below the band, or with no lines at all, when the ingredients run out.
class GuildEventOrdersManager : public Utils::SingletonBehaviour<GuildEventOrdersManager> {
public:
    /// At most this many candidates are made for one order; the last one stands.
    static constexpr int MAX_CANDIDATES = 3;

    void OnCreated() override;
    void OnDestroyed() override;

    const std::vector<Ptr<GuildEventOrderItem>>& orderItems() const { return orders; }
    GuildEventItem* activeGuildEventItem() const;
    int activeGuildEventId() const;
    GuildEventOrderItemDescription* currentOrderItemDescription() const;
    GuildEventOrderItemLevelDescription* GetOrderItemLevelDescription() const;

    /// Null without order data.
    GuildEventOrderItem* CreateOrder();
    int CreateMissingOrders();
    void UpdateOrders();
    /// Journals nothing.
    void RemoveAllOrders();

    // The parts of an order, open for tests.

    int GetExistingExpressOrderCount() const;
    int FindNextMenuOrderIndex() const;
    bool IsOrderItemUnique(const OrderItem& candidate) const;
    bool IsValidIngredient(const IngredientItemDescription& ingredient) const;
    bool IsValidPredefinedOrder(const GuildEventOrderPredefinedOrderDescription& order) const;
    GuildEventOrderPredefinedOrderDescription* PickRandomPredefinedOrder() const;
    Ptr<GuildEventOrderItem> CreateRandomOrder() const;
    static bool IsOrderIngredientValid(const std::vector<Ptr<GuildEventOrderIngredient>>& validOrderIngredients,
                                       const GuildEventOrderIngredient& orderIngredient,
                                       const GuildEventOrderItem& orderItem, int uniqueIngredientLimit,
                                       int ingredientLimit, int curPoints, int minPoints, int maxPoints,
                                       bool isExpressOrder);
    static int FindMaxPointsFromOrderIngredients(const GuildEventOrderItem& orderItem,
                                                 const GuildEventOrderIngredient& currentOrderIngredient,
                                                 const std::vector<Ptr<GuildEventOrderIngredient>>& valid,
                                                 int uniqueIngredientLeft, bool isExpressOrder);

private:
    void Subscribe(GuildEventOrderItem* order);
    void Unsubscribe(GuildEventOrderItem* order);
    void TakeOffBoard(GuildEventOrderItem* order);
    void OnServed(GuildEventOrderItem* order);
    void OnDiscardSkipped(GuildEventOrderItem* order);
    void OnExpired(GuildEventOrderItem* order);
    Ptr<GuildEventOrderItem> CreateCandidateOrder(bool express) const;
    Ptr<GuildEventOrderItem> CreateExpressOrder(const GuildEventOrderPredefinedOrderDescription& predefined) const;
    std::vector<Ptr<GuildEventOrderIngredient>> CreateValidOrderIngredients() const;
    const std::map<int, Ptr<GuildEventOrderItemDescription>>& OrderItemDescriptionMap() const;
    const std::vector<Ptr<IngredientItemDescription>>& GuildEventIngredientDescriptions() const;

    std::vector<Ptr<GuildEventOrderItem>> orders;
    Ptr<GuildEventOrderItem> lastServedOrderItem;
    Ptr<LocalPlayer> owner;
    mutable std::optional<std::map<int, Ptr<GuildEventOrderItemDescription>>> orderItemDescriptionMap;
    mutable std::optional<std::vector<Ptr<IngredientItemDescription>>> guildEventIngredientDescriptions;
};
