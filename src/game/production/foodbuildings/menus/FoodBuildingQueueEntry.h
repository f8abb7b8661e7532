#pragma once

// What the slots of a food building's queue show.

#include "engine/templates/Template.h"
#include "game/ui/buttons/DoubleConfirmButton.h"

class CostDescription;
class FoodBuildingProductDescription;
class FoodBuildingQueueSlotDescription;
class Label;
class LayoutGrid;

namespace Item {
class FoodBuildingComponent;
}

/// Finishes the active product for its price, which falls as time passes.
class FoodBuildingSkipQueueButton : public SpendDoubleConfirmButton {
public:
    void SetFoodBuildingComponent(Item::FoodBuildingComponent* component);
    /// Changes only the label.
    void SetFree(bool isFree);

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    void RefreshCost();

    Ref<SceneObject> costIconContainer;
    Ref<Label> costLabel;
    Ref<SceneObject> costPanel;
    Ref<SceneObject> freePanel;

    Ptr<Item::FoodBuildingComponent> foodBuildingComponent;
    Ptr<CostDescription> skipCost;
};

/// A slot that may show a product.
class FoodBuildingQueueEntry : public Component {
public:
    void SetProductDescription(FoodBuildingProductDescription* product);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
    Ptr<FoodBuildingProductDescription> productDescription;
};

class FoodBuildingWaitingQueueEntry : public FoodBuildingQueueEntry {};

class FoodBuildingEmptyQueueEntry : public FoodBuildingQueueEntry {};

/// The product that is cooking, with its time left.
class FoodBuildingActiveQueueEntry : public FoodBuildingQueueEntry {
public:
    void SetFoodBuildingComponent(Item::FoodBuildingComponent* component);

    void DeclareFields(Fields& fields) override;
    void OnFrame() override { RefreshTimeLeft(); }

private:
    void RefreshTimeLeft();

    Ref<Label> textLabel;
    Ref<FoodBuildingSkipQueueButton> skipQueueButton;
    Ptr<Item::FoodBuildingComponent> foodBuildingComponent;
};

/// Buys the next slot.
class FoodBuildingExpandQueueEntry : public SpendDoubleConfirmButton {
public:
    void SetFoodBuildingComponent(Item::FoodBuildingComponent* component);
    /// What pops when the full queue points the way to this slot, or null.
    SceneObject* Sign() const { return sign; }

    void DeclareFields(Fields& fields) override;

protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    Template singleCostIconPrefab;
    Template multiCostIconPrefab;
    Ref<LayoutGrid> entryGrid;
    Ref<SceneObject> sign;
    Ptr<Item::FoodBuildingComponent> foodBuildingComponent;
};

/// One price of the next slot.
class FoodBuildingExpandQueueCostEntry : public Component {
public:
    void SetCost(CostDescription* cost);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> costIconContainer;
    Ref<Label> costLabel;
};

/// Says why the next slot cannot be bought yet.
class FoodBuildingLockedExpandQueueEntry : public Component {
public:
    void SetQueueSlot(const FoodBuildingQueueSlotDescription& slot);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> textLabel;
};
