#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/orders/model/OrderItem.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"

class ClipPlayer;
class ItemCountLabel;
class Label;
class LayoutGrid;

/// One line of an order: the ingredient, and how many the player has of those it asks for.
class OrderIngredientEntry : public MenuElement {
public:
    /// Fills the grid with one for each line that is not stale.
    static std::vector<OrderIngredientEntry*> FillGrid(LayoutGrid& grid, const Template& entry, const OrderItem& order);

    void SetOrderIngredient(OrderIngredient* line);
    OrderIngredient* GetOrderIngredient() const { return orderIngredient; }
    SceneObject* IconContainer() const { return iconContainer; }
    ItemCountLabel* CountLabel() const { return itemCountLabel; }

    void DeclareFields(Fields& fields) override;

private:
    Ptr<OrderIngredient> orderIngredient;
    Ref<SceneObject> iconContainer;
    Ref<ItemCountLabel> itemCountLabel;
};

/// An order's place in a list.
class BaseOrderEntry : public MenuElement {
public:
    virtual void SetOrderItem(MenuOrderItem* order) { orderItem = order; }
    MenuOrderItem* GetOrderItem() const { return orderItem; }

    void PlayContentAnimation(std::string_view name);
    /// Plays the clip first.
    Task WaitForContentAnimationToStop(std::string name);
    void DisableAllColliders() { SetCollidersEnabled(false); }
    void EnableAllColliders() { SetCollidersEnabled(true); }

    void OnCreated() override;

protected:
    Ptr<MenuOrderItem> orderItem;

private:
    void SetCollidersEnabled(bool enabled);

    Ref<ClipPlayer> contentAnimation;
};

/// An order that is waiting to be served.
class OrderEntry : public BaseOrderEntry {
public:
    void SetOrderItem(MenuOrderItem* order) override;
    virtual void Discard() = 0;
    virtual void Serve() = 0;

    bool CanServe() const { return orderItem && orderItem->IsAffordable(); }
    /// Null when the order does not ask for it.
    OrderIngredientEntry* GetOrderIngredientEntry(int ingredientId) const;

    void DeclareFields(Fields& fields) override;

private:
    void RefreshBackground();

    Template orderIngredientEntryPrefab;
    Ref<LayoutGrid> grid;
    Ref<SceneObject> bg;
    Ref<SceneObject> completeBg;
};

/// Counts a discarded order's wait down, and offers to skip it.
class DiscardedOrderEntry : public BaseOrderEntry {
public:
    void SetOrderItem(MenuOrderItem* order) override;
    void TrySkip();
    /// Null when no time is left.
    CostDescription* GetSkipCost() const;
    void RefreshSkipCost();

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

protected:
    /// The wait is over. It is called once.
    virtual void Complete() = 0;

private:
    void Finish();

    Ref<Label> timeLeftLabel;
    Ref<Label> skipCostLabel;
    Ref<SceneObject> skipCostIconContainer;
    Ptr<CostDescription> skipCost;
};

// The buttons of the entry that they are in.

class ServeOrderButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

class DiscardOrderButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

class DiscardedOrderEntrySkipButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;
};
