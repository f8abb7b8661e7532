#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"
#include "game/ui/buttons/DoubleConfirmButton.h"

class Label;
class LayoutGrid;

/// What the jobs map shows beside the selected pin.
class JobMapPanelBase : public Component {
public:
    /// The order is null for the locked pin.
    virtual void UpdateUI(RestaurantOrderItem* order) { orderItem = order; }
    /// Null for a panel without one.
    SceneObject* CompleteButton() const { return completeButton; }

    void DeclareFields(Fields& fields) override;

protected:
    Ptr<RestaurantOrderItem> orderItem;

private:
    Ref<SceneObject> completeButton;
};

/// An order's ingredients and rewards. A beginner is pointed at what he lacks.
class JobMapPanel : public JobMapPanelBase {
public:
    static constexpr int ARROW_PLAYER_MAX_LEVEL = 4;
    static constexpr float ARROW_INITIAL_DELAY = 2;
    static constexpr float ARROW_DURATION = 4;

    void UpdateUI(RestaurantOrderItem* order) override;

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override { RemoveArrows(); }

private:
    bool ShouldPointAt(const OrderIngredient& line) const;
    Task ShowArrows(std::vector<Ref<SceneObject>> entries);
    void RemoveArrows();

    Template jobItemPrefab;
    Ref<Label> coinAmountRewardLabel;
    Ref<Label> expAmountRewardLabel;
    Ref<LayoutGrid> grid;
    Ref<SceneObject> readyButtonBackground;
    Ref<SceneObject> notReadyButtonBackground;

    TaskHandle arrowTask;
    std::vector<Ref<SceneObject>> arrows;
};

/// Says what opens the next place on the board.
class LockedJobMapPanel : public JobMapPanelBase {
public:
    void UpdateUI(RestaurantOrderItem* order) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> textLabel;
};

/// Counts a wait down, with the price of skipping it where it has a label for that.
class TimedUnavailableJobMapPanel : public JobMapPanelBase {
public:
    void UpdateUI(RestaurantOrderItem* order) override;
    void DeclareFields(Fields& fields) override;
    void OnFrame() override { Refresh(); }

private:
    void Refresh();

    Ref<Label> timeLeftLabel;
    Ref<Label> skipCostLabel;
    Ref<SceneObject> skipCostIconContainer;
    std::string localizationKey;
    Ptr<CostDescription> skipCost;
};

// The panels' buttons, which act on the selected pin.

class CompleteJobButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

class DiscardJobButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

class SkipDiscardedJobButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;
};
