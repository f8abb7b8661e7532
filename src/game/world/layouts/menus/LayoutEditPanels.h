#pragma once

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class BuildingItemDescription;
class EditingMode;
class LayoutGrid;
class ScrollView;
class ShopItemDescription;
class SideSlideMenu;

/// A tab of the layout edit menu: the things of one sort that can be dragged into the displayed layout.
class LayoutEditPanel : public MenuElement {
public:
    void RefreshEntries();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual void OnPanelEnable() {}
    virtual void OnPanelDisable() {}
    virtual bool IsShopItemVisible(const ShopItemDescription& /*item*/) const { return false; }
    virtual bool IsShopItemUnlocked(const ShopItemDescription& /*item*/) const { return true; }

    SideSlideMenu* GetSideSlideMenu() const;

private:
    /// Returns how many entries it made.
    int CreateEntries();
    SceneObject* CreateEntry(ShopItemDescription* item);

    Ref<LayoutGrid> grid;
    Ref<ScrollView> draggablePanel;
    /// Says why the list is empty, when everything of its sort already stands in the layout.
    Ref<SceneObject> emptyNote;
    Template unlockedEntry;
    Template lockedEntry;
    float panelOffset = 300;
    bool isStarted = false;
};

/// Buildings that are in the stash, or that stand only in other layouts.
class LayoutEditBuildingPanel : public LayoutEditPanel {
protected:
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    bool IsShopItemVisible(const ShopItemDescription& item) const override;
    bool IsShopItemUnlocked(const ShopItemDescription& item) const override;
    virtual bool IsBuildingItemVisible(const BuildingItemDescription& building) const;

private:
    void OnBuildingPickedUp();

    Ref<EditingMode> editingMode;
};

class LayoutEditKeyBuildingPanel : public LayoutEditBuildingPanel {
protected:
    bool IsBuildingItemVisible(const BuildingItemDescription& building) const override;
};

class LayoutEditDecorBuildingPanel : public LayoutEditBuildingPanel {
protected:
    bool IsBuildingItemVisible(const BuildingItemDescription& building) const override;
};

/// The floor tiles that the player owns, or that are free.
class LayoutEditTilePanel : public LayoutEditPanel {
protected:
    void OnPanelEnable() override;
    bool IsShopItemVisible(const ShopItemDescription& item) const override;
};
