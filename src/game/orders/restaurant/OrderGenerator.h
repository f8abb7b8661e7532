#pragma once

#include <vector>

#include "game/orders/restaurant/OrderFiller.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"

class UsedPredefinedOrdersItem;

/// Thinks up the next order for a board as it stands. The order has its lines, and as yet no owner, pin or text.
class OrderGenerator {
public:
    static constexpr int CREATE_ORDER_MAX_ITERATIONS = 3;

    /// `lastServed` may be null.
    OrderGenerator(LocalPlayer& owner, const ClassicOrders& board, const RestaurantClassicOrderItem* lastServed);

    /// Both are null when the game data offers none for the owner's level and this board.
    Ptr<RestaurantClassicOrderItem> CreateClassicOrder(int maxOrderCount, const UsedPredefinedOrdersItem* used) const;
    Ptr<RestaurantBonusOrderItem> CreateBonusOrder() const;

private:
    using PredefinedOrder = OrderItemPredefinedOrderDescription;

    Ptr<RestaurantClassicOrderItem> TryCreatePredefinedOrder(RestaurantClassicOrderItemDescription& description,
                                                             const UsedPredefinedOrdersItem* used) const;
    PredefinedOrder* PickPredefinedOrder(const RestaurantClassicOrderItemDescription& description,
                                         const UsedPredefinedOrdersItem* used) const;
    bool BreaksStorageLimits(const PredefinedOrder& predefined) const;
    bool IsPredefinedOrderUnique(const PredefinedOrder& predefined) const;
    bool IsOrderItemUnique(const OrderItem& order) const;

    std::vector<RestaurantOrderTypeDescription*> GetValidOrderTypeDescriptions(
        const RestaurantClassicOrderItemDescription& description, int maxOrderCount) const;
    /// Null without a type.
    Ptr<RestaurantOrderItem> CreateRandomOrder(RestaurantOrderItemDescription& description,
                                               const RestaurantOrderTypeDescription* type) const;
    ExpRange PickTargetExpRange(const RestaurantOrderTypeDescription& type) const;

    LocalPlayer& owner;
    const ClassicOrders& board;
    /// The board's orders, and the one that was served last.
    std::vector<const OrderItem*> recentOrders;
    /// Only those above 0.
    std::vector<StorageLimit> limits;
};
