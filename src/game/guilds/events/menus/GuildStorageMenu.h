#pragma once

#include "engine/templates/Template.h"
#include "game/items/menus/InventoryEntry.h"
#include "game/items/menus/InventoryMenu.h"
#include "game/ui/menus/MenuElement.h"

class IngredientGuildEventComponent;
class IngredientStorageProgressBar;
class LayoutGrid;
class ScrollView;
class TabbedPanelMenu;
class TabbedPanelMenuTab;

namespace Item {
class IngredientStorage;
}

/// The club's two storages: the event's ingredients and the upgrade tokens. It lives only while it is open.
class GuildStorageMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/GuildStorageMenu";

    /// Opens it on the event's ingredients.
    static GuildStorageMenu* Show();
    /// The open one, or null.
    static GuildStorageMenu* Instance();

    void ShowEventItemsTab();
    void ShowUpgradeTokensTab();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

private:
    Ref<TabbedPanelMenuTab> eventItemsTab;
    Ref<TabbedPanelMenuTab> upgradeTokensTab;
    Ref<TabbedPanelMenu> tabbedPanelMenu;
};

/// A stack of one of the event's ingredients.
class GuildEventInventoryEntry : public InventoryEntry {
public:
    void SetItem(Item::IngredientItem* item) override;

private:
    Ref<IngredientGuildEventComponent> ingredientGuildEventComponent;
};

/// The event's ingredients, in a grid that always keeps a line of empty slots below them.
class GuildEventItemsPanel : public MenuElement, public InventoryEntryHolder {
public:
    static constexpr int MIN_ENTRIES = InventoryMenu::MIN_ENTRIES;
    static constexpr int EXTRA_COLUMNS = InventoryMenu::EXTRA_COLUMNS;

    void RemoveEntry(InventoryEntry* entry) override;
    void RefreshCapacity() override;
    void ShowUpgradeMenu();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RefreshEntries();

    Ref<IngredientStorageProgressBar> storageProgressBar;
    Ref<LayoutGrid> grid;
    Template entryPrefab;
    Template emptyEntryPrefab;
    Ref<SceneObject> upgradeButton;
    Ref<ScrollView> draggablePanel;
    Ptr<Item::IngredientStorage> ingredientStorage;
    bool started = false;
};

/// The upgrade tokens, with an empty slot for each one the storage could still take.
class GuildUpgradeTokensPanel : public MenuElement, public InventoryEntryHolder {
public:
    void RemoveEntry(InventoryEntry* entry) override;
    void RefreshCapacity() override;
    void ShowUpgradeMenu();
    void OnInfoButtonClick();
    void OnGetMoreTokensButtonClick();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RefreshEntries();

    Ref<IngredientStorageProgressBar> storageProgressBar;
    Ref<LayoutGrid> grid;
    Template entryPrefab;
    Template emptyEntryPrefab;
    Ref<ScrollView> draggablePanel;
    Ptr<Item::IngredientStorage> ingredientStorage;
    bool started = false;
};
