#pragma once

// The entries of the friend bar's favours: a helper's offer, the queue's slots and the queue's buttons.

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/templates/Template.h"
#include "game/ui/buttons/DoubleConfirmButton.h"

class CostDescription;
class FoodBuildingProductCostEntry;
class Label;
class LayoutGrid;
class SocialProduct;
class SocialProductDescription;
class SocialProductHelperNode;
class SocialWorkstationItem;
class UserBadge;

/// The entry of a helper on the friend bar: the product he offers.
class SocialProductBaseHelperEntry : public Component {
public:
    using ClickCallback = std::function<void(SocialProductBaseHelperEntry*)>;

    void DeclareFields(Fields& fields) override;
    virtual void SetSocialProductHelperNode(SocialProductHelperNode* node, ClickCallback callback);
    virtual void OnClick();

    SocialProductHelperNode* HelperNode() const { return socialProductHelperNode; }
    SocialProductDescription* ProductDescription() const { return socialProductDescription; }

protected:
    Ref<SceneObject> iconContainer;
    ClickCallback clickCallback;
    Ptr<SocialProductHelperNode> socialProductHelperNode;
    Ptr<SocialProductDescription> socialProductDescription;
};

/// A helper whose product can be ordered.
class SocialProductAvailableHelperEntry : public SocialProductBaseHelperEntry {};

/// The opened entry: what the product costs and takes, and the button that orders it.
class SocialProductSelectedHelperEntry : public SocialProductBaseHelperEntry {
public:
    void DeclareFields(Fields& fields) override;
    void SetSocialProductHelperNode(SocialProductHelperNode* node, ClickCallback callback) override;
    void OnClick() override;

    /// One per cost of the product, in cost order.
    const std::vector<Ref<FoodBuildingProductCostEntry>>& CostEntries() const { return costEntries; }
    SceneObject* ProduceButton() const { return produceButton; }
    void DisableProduceButton();

private:
    Template amountCostEntryPrefab;
    Template ingredientEntryPrefab;
    Ref<LayoutGrid> ingredientsGrid;
    Ref<Label> amountLabel;
    Ref<Label> durationLabel;
    Ref<Label> productNameLabel;
    Ref<SceneObject> produceButton;
    std::vector<Ref<FoodBuildingProductCostEntry>> costEntries;
    bool isProductionButtonEnabled = true;
};

/// A helper whose product is already in the queue.
class SocialProductQueuedHelperEntry : public Component {
public:
    void DeclareFields(Fields& fields) override;
    virtual void SetSocialProduct(SocialProduct* product);

private:
    Ref<SceneObject> iconContainer;
    Color spriteColor{0.72F, 0.72F, 0.72F, 1};
};

/// A waiting product in the queue, with its helper.
class SocialWorkstationBaseQueueEntry : public Component {
public:
    void DeclareFields(Fields& fields) override;
    virtual void SetSocialProduct(SocialWorkstationItem* workstation, SocialProduct* product);

protected:
    Ref<SceneObject> iconContainer;
    Ref<UserBadge> playerPortrait;
    Ptr<SocialProduct> socialProduct;
    Ref<SocialWorkstationItem> socialWorkstation;
};

/// The product that is being made, with its time left.
class SocialWorkstationActiveQueueEntry : public SocialWorkstationBaseQueueEntry {
public:
    void DeclareFields(Fields& fields) override;
    void SetSocialProduct(SocialWorkstationItem* workstation, SocialProduct* product) override;
    void OnFrame() override;

private:
    void RefreshTime();

    Ref<Label> durationLabel;
    Ref<SceneObject> skipCostIconContainer;
    Ref<Label> skipCostLabel;
    Ref<SceneObject> skipQueueButton;
    float previousTimeLeft = -1;
};

/// An empty slot of the queue.
class SocialWorkstationEmptyQueueEntry : public Component {};

/// Buys the next slot of the queue.
class SocialWorkstationExpandQueueEntry : public SpendDoubleConfirmButton {
public:
    void DeclareFields(Fields& fields) override;
    void Setup(SocialWorkstationItem* workstation, std::function<void()> queueSlotBoughtCallback);

protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    Ref<LayoutGrid> entryGrid;
    Template singleCostIconPrefab;
    Template multiCostIconPrefab;
    std::function<void()> queueSlotBoughtCallback;
    Ref<SocialWorkstationItem> socialWorkstationItem;
};

/// Finishes the product that is being made, for a price that falls as time passes.
class SocialWorkstationSkipQueueButton : public SpendDoubleConfirmButton {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;

protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    void RefreshCost();

    Ref<SceneObject> costIconContainer;
    Ref<Label> costLabel;
    Ptr<CostDescription> skipCost;
};
