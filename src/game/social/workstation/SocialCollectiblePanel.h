#pragma once

// The friend bar's side of social products: the queue of the workstation above the bar, and on each friend's entry
// the product that he offers.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"

class CostDescription;
class FoodBuildingProductCostEntry;
class FriendVisitMenu;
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

/// The workstation's part of the friend bar.
class SocialCollectiblePanel : public MenuElement {
public:
    static constexpr float FLY_ICON_DELAY = 0.1F;
    static constexpr const char* INFO_MENU_PREFAB = "UI/SocialCollectible/SocialCollectibleInfoMenu";

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void ClearHelperEntries();
    void TryRefreshHelpers();
    void CreateHelperEntry(const std::string& userId, SceneObject* parent);
    void TryDeselectHelperEntry();
    void RefreshQueue();
    SceneObject* FindExpandQueueButton() const;
    SceneObject* FindSkipButton() const;
    void OnInfoButtonClicked();

    template <class T>
    T* GetSocialProductHelperEntryComponent(const std::string& userId) const {
        const auto found = helperEntries.find(userId);
        return found != helperEntries.end() && found->second ? found->second->Get<T>() : nullptr;
    }

private:
    SocialWorkstationItem* Workstation() const;
    void Enable();
    void ReplaceHelperEntry(const std::string& userId);
    void OnProductCompleted(SocialProduct* product);
    void OnAvailableHelperEntryClicked(SocialProductBaseHelperEntry* entry);
    void OnSelectedHelperEntryButtonClicked(SocialProductBaseHelperEntry* entry);
    void StartQueueing(const std::string& userId);
    Task QueueSocialProduct(std::string userId);
    Task ReplaceAfterFlight(std::string userId, float seconds);
    SceneObject* PlaceQueueEntry(int index, const Template& entryTemplate);

    Ref<SceneObject> lockedContent;
    Ref<SceneObject> unlockedContent;
    Template activeQueueEntryPrefab;
    Template queuedEntryPrefab;
    Template emptyQueueEntryPrefab;
    Template expandQueueEntryPrefab;
    Template availableHelperEntryPrefab;
    Template queuedHelperEntryPrefab;
    Template selectedHelperEntryPrefab;
    Ref<LayoutGrid> slotsGrid;
    Ref<FriendVisitMenu> friendVisitMenu;

    std::map<std::string, Ref<SceneObject>> helperEntries;
    std::vector<Ref<SceneObject>> queueEntries;
    Ref<SocialProductSelectedHelperEntry> selectedHelperEntry;
    bool started = false;
    bool listening = false;
};
