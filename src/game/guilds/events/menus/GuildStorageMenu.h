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

/// What the club storage's two tabs share: a storage of the player's in a grid, with its fill bar.
class GuildStoragePanel : public MenuElement, public InventoryEntryHolder {
public:
    void RemoveEntry(InventoryEntry* entry) override;
    void RefreshCapacity() override;
    void ShowUpgradeMenu();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    /// The storage's item description id.
    explicit GuildStoragePanel(int storageId) : storageId(storageId) {}

    virtual void RefreshEntries() = 0;

    Ref<IngredientStorageProgressBar> storageProgressBar;
    Ref<LayoutGrid> grid;
    Template entryPrefab;
    Template emptyEntryPrefab;
    Ref<ScrollView> draggablePanel;
    Ptr<Item::IngredientStorage> ingredientStorage;
    bool started = false;

private:
    int storageId;
};

/// The event's ingredients, in a grid that always keeps a line of empty slots below them.
class GuildEventItemsPanel : public GuildStoragePanel {
public:
    static constexpr int MIN_ENTRIES = InventoryMenu::MIN_ENTRIES;
    static constexpr int EXTRA_COLUMNS = InventoryMenu::EXTRA_COLUMNS;

    GuildEventItemsPanel();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    void RefreshEntries() override;

private:
    Ref<SceneObject> upgradeButton;
};

/// The upgrade tokens, with an empty slot for each one the storage could still take.
class GuildUpgradeTokensPanel : public GuildStoragePanel {
public:
    GuildUpgradeTokensPanel();

    void OnInfoButtonClick();
    void OnGetMoreTokensButtonClick();

    void DeclareFields(Fields& fields) override;

protected:
    void RefreshEntries() override;
};
