#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/templates/Template.h"
#include "game/orders/truck/menus/FoodTruckBaseMenu.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/menus/Menus.h"

class FoodTruckOrderDetail;
class FoodTruckOrderItem;
class LayoutGrid;

/// The order of a parked truck, for its owner or a visitor. It closes by itself when the truck leaves.
class FoodTruckMenu : public FoodTruckBaseMenu {
public:
    void Show(FoodTruckBuilding* building, bool isVisiting);
    void RefreshOrders();
    void CloseMenu();
    FoodTruckOrderDetail* OrderDetail() const { return orderDetail; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    Event<> closeMenuEvent;

private:
    void Resume();
    void SetOrder(FoodTruckOrderItem* newOrder);
    void RefreshRewardBar();
    void RefreshCompleteButton();
    void OnIngredientComplete(FoodTruckOrderItem* /*order*/) { RefreshCompleteButton(); }
    /// Both buttons call this: it collects a complete order, and offers to dismiss any other.
    void OnCompleteButtonClick();
    void ConfirmDismiss(bool confirm);
    void OnDismissOrder(FoodTruckOrderItem* /*newOrder*/) { CloseMenu(); }
    Task RunTimer();
    void RefreshTimer(int seconds);

    Template entryTemplate;
    Template emptyEntryTemplate;
    /// The grid is filled up to this with empty slots.
    int maxEntryCount = 0;
    Ref<LayoutGrid> entryGrid;
    Ref<FoodTruckOrderDetail> orderDetail;
    Ref<SceneObject> rewardBar;
    Ref<Label> coinLabel;
    Ref<Label> expLabel;
    Ref<Label> voucherLabel;
    Ref<SceneObject> voucherIconContainer;
    Ref<SceneObject> completeButton;
    Ref<SceneObject> dismissButton;
    Ref<Label> timerLabel;
    /// A visitor has no reward bar nor buttons under the crates, and his window ends with them. 0 keeps one height.
    float visitorHeight = 0;
    std::optional<float> ownHeight;

    Ptr<FoodTruckOrderItem> order;
    /// False while the menu comes back from another one.
    bool hasShowed = false;
};

namespace Menus {
inline constexpr Resident<FoodTruckMenu> foodTruckMenu{"FoodTruckMenu"};
inline constexpr Resident<ConfirmMenu> foodTruckDiscardOrder{"FoodTruckDiscardOrder"};
}  // namespace Menus
