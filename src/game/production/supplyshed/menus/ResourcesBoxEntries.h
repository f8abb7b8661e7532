#pragma once

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/ui/buttons/DoubleConfirmButton.h"

class Label;
class LayoutGrid;
class ResourcesBox;
class SupplyShedComponent;

/// One slot of the shed.
class ResourcesBoxEntry : public MenuElement {
public:
    virtual void SetResourcesBox(ResourcesBox* box);
    ResourcesBox* GetResourcesBox() const { return resourcesBox; }

protected:
    Ptr<ResourcesBox> resourcesBox;
};

/// A free slot.
class ResourcesBoxEmptyEntry : public ResourcesBoxEntry {
public:
    /// A box has been ordered into it, whose icon is still in the air.
    bool reserved = false;
};

/// A box under way. It counts down, and announces the delivery.
class ResourcesBoxOrderedEntry : public ResourcesBoxEntry {
public:
    void SetResourcesBox(ResourcesBox* box) override;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override { RefreshTimeAndCost(); }

private:
    void RefreshTimeAndCost();
    Task WaitForDelivery();

    Ref<SceneObject> iconContainer;
    Ref<Label> timeLabel;
    Ref<SceneObject> costIconContainer;
    Ref<Label> costLabel;

    /// The whole seconds that are shown as left.
    float currentTime = -1;
};

/// Skips the wait of the entry around it.
class ResourcesBoxSkipButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    ResourcesBox* Box() const { return Object()->GetInParents<ResourcesBoxEntry>()->GetResourcesBox(); }
};

/// A delivered box. Each tap takes one unit.
class ResourcesBoxSuppliedEntry : public ResourcesBoxEntry {
public:
    void SetResourcesBox(ResourcesBox* box) override;
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    void RefreshCount();

    Ref<SceneObject> iconContainer;
    Ref<Label> itemCountLabel;
};

/// Sells the shed's next level.
class SupplyShedUnlockSlotEntry : public SpendDoubleConfirmButton {
public:
    /// Shows the price of the level after the shed's present one.
    void SetSupplyShed(SupplyShedComponent* shed);

    void DeclareFields(Fields& fields) override;

protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    Ref<LayoutGrid> costsGrid;
    Template singleCostIconTemplate;
    Template multiCostIconTemplate;

    Ptr<SupplyShedComponent> supplyShedComponent;
};
