#pragma once

#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"

class Building;
class UsedPredefinedOrdersItem;

namespace Item {
class BuildableBuildingComponent;
}

/// The restaurant's board: classic orders, more of them with more workbenches, and one bonus order.
///  - It keeps no clock. Waits that have run out are noticed by UpdateOrders.
///  - It journals what it creates and removes, and leaves the board of a visited player as it is.
class RestaurantOrdersManager : public Utils::SingletonBehaviour<RestaurantOrdersManager> {
public:
    static constexpr int PINS_SLOTS_AVAILABLE = 14;
    static constexpr int FIRST_BONUS_MENU_ORDER = 0;
    static constexpr int FIRST_CLASSIC_MENU_ORDER = 20;

    const ClassicOrders& OrderItems() const { return orderItems; }
    /// Active or reloading. Null while the player's level has none.
    RestaurantBonusOrderItem* BonusOrderItem() const { return bonusOrderItem; }
    /// The classic orders, and then the bonus order.
    std::vector<RestaurantOrderItem*> AllOrders() const;
    RestaurantClassicOrderItem* FindOrderItemWithMenuOrder(int menuOrder) const;
    int GetOrderReadyCount() const;
    /// A dish that an order still waits for, and that an idle food building could start on now.
    OrderIngredient* GetFirstAffordableOrderIngredient() const;

    void UpdateOrders();
    /// How many were created; negative for a board that is above its size.
    int CreateMissingOrders();

    // The board's size.

    int GetMaxOrderCount() const;
    bool HasMaxPossibleOrders() const;
    /// 0 when no number of workbenches makes it larger.
    int GetNextWorkbenchCountRequirement() const;

    // Places on the jobs map. 0 is none.

    int ReservedPinIdForLockedJob() const { return reservedPinIdForLockedJob; }
    void TryRefreshReservedPinIdForLockedJob();
    void ForceRefreshReservedPinIdForLockedJob();
    void TryFixOrdersPinIds();
    /// The place of the newest classic order, once.
    int TakePinIdForLastJobCreated();

    void OnCreated() override;
    void OnStarted() override;

    Event<> BonusOrderServedEvent;
    Event<> OrdersUpdatedEvent;

private:
    bool IsOwnBoard() const;
    bool RemoveFinishedOrders();
    bool RemoveReloadedBonusOrder();
    bool CreateOrder();
    bool TryCreateBonusOrder();
    void Announce(RestaurantOrderItem& order);
    void PutOnBoard(RestaurantClassicOrderItem* order);
    void SetBonusOrder(RestaurantBonusOrderItem* order);
    int FindFreeMenuOrder() const;

    bool IsPinTaken(int pinId) const;
    std::vector<int> CollectAllFreePinIds() const;
    int GetRandomFreePinId() const;

    void CountWorkbenches();
    void TryAddUncompleteWorkstation(Building* building);

    void OnWorkstationUnpacked(Item::BuildableBuildingComponent* construction);
    void OnOrderServed(RestaurantOrderItem* order);
    void OnBonusOrderServed(RestaurantOrderItem* order);
    void OnDiscardSkipped(RestaurantClassicOrderItem* order);
    void OnLevelUpdated();

    Ref<LocalPlayer> owner;
    ClassicOrders orderItems;
    Ptr<RestaurantBonusOrderItem> bonusOrderItem;
    Ptr<RestaurantClassicOrderItem> lastServedOrderItem;
    Ptr<UsedPredefinedOrdersItem> usedPredefinedOrdersItem;
    std::vector<Ptr<Item::BuildableBuildingComponent>> uncompleteWorkstations;
    int workbenchCompletedCount = 0;
    int pinIdForLastJobCreated = 0;
    int reservedPinIdForLockedJob = 0;
};
