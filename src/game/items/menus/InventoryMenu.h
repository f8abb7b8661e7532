#pragma once

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class IngredientStorageProgressBar;
class InventoryEntry;
class Label;
class LayoutGrid;
class ServerErrorNode;
class ScrollView;

namespace Item {
class IngredientStorage;
}

/// What holds inventory entries, and hears of their discards.
class InventoryEntryHolder {
public:
    virtual ~InventoryEntryHolder() = default;

    /// The player has none of its item left.
    virtual void RemoveEntry(InventoryEntry* entry) = 0;
    virtual void RefreshCapacity() = 0;
};

/// Shows what one storage holds, and leads to its upgrade and to the market.
class InventoryMenu : public MenuElement, public InventoryEntryHolder {
public:
    static constexpr const char* ID_STORAGE = "storage";
    static constexpr const char* ID_STORAGE_CAPACITY = "storage Capacity";
    static constexpr int MIN_ENTRIES = 10;
    static constexpr int EXTRA_COLUMNS = 1;

    /// Hides the previous menu, and comes back to it.
    void Show(Item::IngredientStorage* storage, MenuBase* prevMenu = nullptr);
    void ShowUpgradeMenu();
    void OnGoToMarketButtonClick();
    void OnLevelUpEvent() { RefreshEntries(); }
    void OnCreateSaleEvent(ServerErrorNode* /*error*/) { RefreshEntries(); }

    void RemoveEntry(InventoryEntry* entry) override;
    void RefreshCapacity() override;

    Item::IngredientStorage* GetIngredientStorage() const { return ingredientStorage; }
    SceneObject* UpgradeEnabledButton() const { return upgradeEnabledButton; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void RefreshEntries();
    void RefreshButtons();

    Template entryPrefab;
    Template emptyEntryPrefab;
    Ref<Label> titleLabel;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> draggablePanel;
    Ref<IngredientStorageProgressBar> storageProgressBar;
    Ref<SceneObject> upgradeEnabledButton;
    Ref<SceneObject> upgradeDisabledButton;
    Ref<SceneObject> goToMarketEnabledButton;
    Ref<SceneObject> goToMarketDisabledButton;
    /// Says why the market is shut: a stall to build, or none open in the whole game.
    Ref<Label> goToMarketDisabledLabel;

    Ptr<Item::IngredientStorage> ingredientStorage;
    bool started = false;
};

/// Opens the upgrade of the InventoryMenu around it, if its storage has a next level.
class InventoryUpgradeButton : public MenuElement {
public:
    void OnClick();

    void DeclareFields(Fields& fields) override;
};

namespace Menus {
inline constexpr Resident<InventoryMenu> inventoryMenu{"InventoryMenu"};
}
