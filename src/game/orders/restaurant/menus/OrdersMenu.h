#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"
#include "game/orders/restaurant/menus/RestaurantOrderEntries.h"
#include "game/ui/menus/Menus.h"

class GridScroller;
class IngredientToolTip;
class ScrollView;

/// The restaurant's orders as a list. It is built when it opens; after that, entries are replaced one at a time.
class OrdersMenu : public MenuElement {
public:
    static constexpr const char* ORDER_APPEAR_ANIMATION = "FoodOrder_appear";
    static constexpr const char* ORDER_DISAPPEAR_ANIMATION = "FoodOrder_disappear";
    static constexpr const char* ORDER_COMPLETE_ANIMATION = "FoodOrder_complete";

    /// With an ingredient's id, an arrow points at an order that asks for it.
    void Show(int ingredientId = 0);

    void ServeOrderEntry(RestaurantOrderEntry* entry);
    void DiscardOrderEntry(RestaurantOrderEntry* entry);
    void CompleteDiscardedOrderEntry(BaseOrderEntry* entry);
    void OnInfoButtonClick();

    // For the tutorial. Each is null when there is none.

    RestaurantOrderEntry* FindOrderEntry(int ingredientId) const;
    SceneObject* FindServeButton(int ingredientId) const;
    RestaurantOrderEntry* FindFirstAvailableCompleteEntry() const;
    IngredientToolTip* FindActiveIngredientLinkableToolTip() const;
    OrderIngredientEntry* GetOrderIngredientEntry(int ingredientId) const;
    SceneObject* CloseButton() const { return closeButton; }

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Whether it closes to make way for a level-up. Every closing turns this on again.
    bool forceLevelUp = true;

private:
    void Open();
    void CreateEntries();
    BaseOrderEntry* CreateEntry(RestaurantOrderItem& order);
    std::vector<RestaurantOrderEntry*> OrderEntries() const;

    bool TryServe(RestaurantOrderEntry* entry);
    Task OpenBonusBox(Ref<RestaurantOrderEntry> entry, Ptr<MysteryBoxItemDescription> box, LootRewards rewards);
    void FinishServingOrderEntry(BaseOrderEntry* entry);
    Task CloseAfterCompletion(Ref<BaseOrderEntry> entry);
    Task WaitToReplaceOrderEntry(Ref<BaseOrderEntry> entry, std::string animation);

    void CreateArrowOnTargetOrder();
    Task RemoveArrowLater();
    void RemoveArrow();

    Template infoMenuPrefab;
    Template bonusOrderEntryPrefab;
    Template reloadingBonusEntryPrefab;
    Template orderEntryPrefab;
    Template discardedEntryPrefab;
    Template lockedEntryPrefab;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> draggablePanel;
    Ref<GridScroller> gridScroller;
    Ref<SceneObject> closeButton;
    /// In seconds.
    int arrowDuration = 3;

    bool started = false;
    std::optional<Vec2> scrollPosition;
    Ref<SceneObject> arrow;
    int arrowTargetIngredientId = 0;
    Ref<RestaurantOrderEntry> arrowOrderEntryTarget;
};

namespace Menus {
inline constexpr Resident<OrdersMenu> ordersMenu{"OrdersMenu"};
}
