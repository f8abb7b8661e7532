#pragma once

#include "game/orders/restaurant/menus/OrderEntries.h"

class BuildingItemDescription;
class Picture;

// The entries of the OrdersMenu, and its buttons.

class RestaurantOrderEntry : public OrderEntry {
public:
    void SetOrderItem(MenuOrderItem* order) override;
    void Discard() override;
    void Serve() override;
    SceneObject* ServeButton() const { return serveButton; }

    void DeclareFields(Fields& fields) override;

private:
    Ref<Picture> portrait;
    Ref<Label> orderTitleLabel;
    Ref<Label> coinLabel;
    Ref<Label> expLabel;
    Ref<SceneObject> serveButton;
};

class RestaurantDiscardedOrderEntry : public DiscardedOrderEntry {
protected:
    void Complete() override;
};

/// Counts down to the next bonus order, which cannot be hurried.
class BonusReloadingOrderEntry : public BaseOrderEntry {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override { OnFrame(); }
    void OnFrame() override;

private:
    Ref<Label> timeLeftLabel;
};

/// Says what opens the next place on the board.
class LockedOrderEntry : public MenuElement {
public:
    void SetWorkbenchCount(int workbenchCount);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> textLabel;
};

/// Leads to the workbench in the shop that is nearest to being bought.
class GoToNextWorkbenchAvailableButton : public MenuElement {
public:
    /// Null when the game data has no workbench.
    static Ptr<BuildingItemDescription> FindNextWorkbench();

    void OnClick();
    void DeclareFields(Fields& fields) override;
};

class GoToTableMarketButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};
