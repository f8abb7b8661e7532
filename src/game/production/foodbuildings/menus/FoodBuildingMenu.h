#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class CostDescription;
class FoodBuildingExpandQueueEntry;
class FoodBuildingLocal;
class FoodBuildingProductDescription;
class FoodBuildingProductEntry;
class FoodBuildingSkipQueueButton;
class IngredientItemDescription;
class ItemDescription;
class Label;
class LayoutGrid;
class ScrollView;

namespace Item {
class FoodBuildingComponent;
}

/// Where the player cooks: a food building's products in a row, and its queue below them.
class FoodBuildingMenu : public MenuElement {
public:
    static constexpr float QUEUE_PRODUCT_FLYICON_DELAY = 0.1f;
    static constexpr float QUEUE_PRODUCT_FLYICON_DURATION = 0.5f;

    /// The alert is for a completed dish that has no room in its storage.
    void Show(FoodBuildingLocal* building, bool canShowStorageAlert);
    /// Queues the product, or shows the player what stands in the way.
    void StartAddToQueue(FoodBuildingProductDescription* product);

    FoodBuildingLocal* GetFoodBuilding() const { return foodBuilding; }

    // For the tutorial. Each is null when there is none.

    FoodBuildingProductEntry* FindProductEntry(int productId) const;
    FoodBuildingSkipQueueButton* FindSkipButton() const;
    FoodBuildingExpandQueueEntry* FindExpandQueueButton() const;
    SceneObject* FindCloseButton() const { return closeButton; }
    /// The first product that the player's level is too low for.
    FoodBuildingProductDescription* FindUpcomingProduct() const;
    void SetProductionSkipLabelFree();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override { TearDown(); }

private:
    void SetUp();
    void TearDown();
    void ShowStorageAlertIfFull();

    void RefreshProducts();
    static bool IsForActiveGuildEvent(const IngredientItemDescription& ingredient);
    /// A menu that shows the running club event's dishes closes with the event.
    void TryWaitForEndOfGuildEventAndCloseMenu();
    Task CloseAtGuildEventEnd(DateTime end);
    void AddProductEntry(const Template& entryTemplate, FoodBuildingProductDescription* product);

    void RefreshQueue();
    /// Has the slot show an entry of that kind, and gives it.
    template <class Entry>
    Entry* SetQueueEntry(int index, const Template& entryTemplate);

    void BounceWayOutOfFullQueue();
    bool TryShowBuyMissingIngredients(FoodBuildingProductDescription* product);
    bool TryAddToQueue(FoodBuildingProductDescription* product);
    Task FlyCostIcon(Ptr<CostDescription> cost, Ref<SceneObject> from, Ref<SceneObject> slot, float delay);

    Template foodBuildingProductEntryPrefab;
    Template foodBuildingProductLockedEntryPrefab;
    Template guildEventProductEntryPrefab;
    Template activeQueueEntryPrefab;
    Template waitingQueueEntryPrefab;
    Template emptyQueueEntryPrefab;
    Template expandQueueEntryPrefab;
    Template lockedExpandQueueEntryPrefab;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> draggablePanel;
    Ref<LayoutGrid> queueGrid;
    Ref<ScrollView> queueScrollView;
    Ref<Label> titleLabel;
    Ref<SceneObject> closeButton;

    Ref<FoodBuildingLocal> foodBuilding;
    Ptr<Item::FoodBuildingComponent> foodBuildingComponent;
    /// One holder for each slot, which stays while its entry changes.
    std::vector<Ref<SceneObject>> queueEntries;
    TaskHandle guildEventEndWait;
    bool started = false;
};

namespace Menus {
inline constexpr Resident<FoodBuildingMenu> foodBuildingMenu{"FoodBuildingMenu"};
}

/// Says that a building holds too many products to take another.
class FoodBuildingProductLimitMenu : public MenuElement {
public:
    static FoodBuildingProductLimitMenu* Create(const ItemDescription& building);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> descriptionLabel;
};
