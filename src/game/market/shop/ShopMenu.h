#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Stopwatch.h"
#include "game/items/ItemCategory.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class DecorBuildingShopPanel;
class DecorBuildingShopTab;
class GameMode;
class Label;
class ShopItemDescription;
class ShopPanel;
class SideSlideMenu;
class Sound;
class TabbedPanelMenu;
class TabbedPanelMenuTab;
class TextInput;

namespace Item {
class BaseItem;
class BuildingItem;
}  // namespace Item

/// Where buildings, decorations and everything for rooms are bought, by dragging them into the world. A category's tab
/// has one ShopPanel, or a tabbed menu of its own with a panel for each subcategory.
class ShopMenu : public MenuElement {
public:
    static constexpr int SEARCH_UNLOCK_LEVEL = 7;

    /// At the first item that is new to the player, else at the first key item, else where he left it.
    void Show();
    void ShowCollapsed();
    // These do nothing for what has no tab.
    void ShowShopItem(ShopItemDescription& item);
    void ShowShopItem(int itemId);
    void ShowCategory(ItemCategory category);
    void ShowSubcategory(ItemCategory category, ItemSubcategory subcategory);

    // For scripts. What is not there is null.
    void SetShopMenuLocked(bool locked);
    void SetExclusiveItemEntry(int itemId);
    SceneObject* FindShopEntry(int itemId) const;
    TabbedPanelMenuTab* FindCategoryTab(ItemCategory category) const;
    DecorBuildingShopTab* FindSubcategoryTab(ItemSubcategory subcategory) const;
    SceneObject* ExitButton() const { return exitButton; }

    ShopPanel* GetCurrentShopPanel() const;
    SideSlideMenu* GetSideSlideMenu() const { return sideSlideMenu; }
    void RefreshLayoutButton();
    void IncreaseCollectiblesBoughtAmount(Item::BaseItem* /*item*/) { ++collectiblesBoughtAmount; }
    void OnExitButtonClick();

    bool IsFiltered() const;
    /// Whether the search box is out, where a narrow screen brings it over the tools of the town's edge.
    bool IsFilterPanelShown() const;
    /// Takes the word from the input.
    void SetFilter();
    void OpenFilterPanel();
    /// Puts the search box away as its cross does, keeping the word that it filters by, if any.
    void CloseFilterPanel();
    void ClearAndCloseFilter();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPauseChanged(bool paused) override;

    Event<> filterEvent;
    Event<> clearFilterEvent;

private:
    TabbedPanelMenu& TabbedMenu() const;
    /// The panels that the category tabs carry themselves.
    std::vector<ShopPanel*> CategoryPanels() const;
    ShopItemDescription* FindDefaultItem() const;
    void ResetScrollPositions(const TabbedPanelMenuTab* spared = nullptr);
    void RestoreMenu();
    void RefreshFilterButton();
    void ListenToEditingMode(GameMode* mode);
    void OnGameModeStarted(GameMode* mode);
    void OnEditBuildingFinished(bool isNewBuilding);
    void OnBuildingItemPurchased(Item::BuildingItem* /*item*/) { ++collectiblesBoughtAmount; }
    void RestartSession();
    void SendExitEvent() const;

    /// Hands the word to every panel, marks the tabs that have matches, and counts those.
    int FilterPanels(const std::string& word);
    void RebuildCurrentPanel();

    int minCharactersToFilter = 1;
    Ref<SideSlideMenu> sideSlideMenu;
    Ref<SceneObject> exitButton;
    Ref<DecorBuildingShopPanel> indoorDecorBuildingShopPanel;
    /// They cover the tabs while the menu is locked.
    std::vector<Ref<SceneObject>> tabsColliders;
    Ref<SceneObject> layoutButton;
    Ptr<Sound> music;

    Ref<MenuBase> shopFilterPanel;
    Ref<SceneObject> currentFilter;
    Ref<SceneObject> openFilterButton;
    Ref<Label> currentFilterLabel;
    Ref<TextInput> filterInput;
    Ref<SceneObject> enabledFilterBackground;
    Ref<SceneObject> disabledFilterBackground;
    Ref<Label> filterResultsLabel;

    Stopwatch sessionStopwatch;
    int collectiblesBoughtAmount = 0;
};

namespace Menus {
inline constexpr Resident<ShopMenu> shopMenu{"ShopMenu"};
}
