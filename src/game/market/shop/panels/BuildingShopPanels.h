#pragma once

#include "game/market/shop/panels/ShopPanel.h"
#include "game/market/shop/panels/ShopSubTabs.h"

class Building;
class EditingMode;

/// Sells buildings, and also lists those that wait in the stash. The world is in the editing mode while it shows.
class BuildingShopPanel : public ShopPanel {
protected:
    void OnShopPanelEnable() override;
    void OnShopPanelDisable() override;
    bool IsShopItemUnlocked(const ShopItemDescription& item) const override;
    bool IsShopItemVisible(const ShopItemDescription& item) const override;
    virtual bool DoesStashUnlock() const { return true; }

private:
    void OnBuildingPickedUp(Building* building);

    Ref<EditingMode> editingMode;
};

/// Shows one subcategory at a time.
class DecorBuildingShopPanel : public BuildingShopPanel {
public:
    DecorBuildingShopTab* FindTab(ItemSubcategory wanted) const { return subTabs.FindTab(wanted); }
    void SelectTab(DecorBuildingShopTab* tab) { subTabs.Select(*this, tab); }
    void SelectNextTab(int offset) { SelectTab(subTabs.NextTab(offset)); }
    /// Selects that sub tab, if there is one: now, or else at the next showing.
    void Preselect(ItemSubcategory wanted);

    /// Whichever sub tab is selected.
    int CountFilteredShopItemsBySubCategory(ItemSubcategory wanted);
    int MarkFilterMatches() override;
    void OnShopMenuClosed() override { subTabs.ForgetScrollPositions(); }

    void DeclareFields(Fields& fields) override;

protected:
    void OnShopPanelEnable() override;
    bool IsShopItemVisible(const ShopItemDescription& item) const override;

    ShopSubTabs subTabs;
};

/// Sells functional buildings and pet houses.
class FunctionalBuildingShopPanel : public DecorBuildingShopPanel {
public:
    void DeclareFields(Fields& fields) override;

protected:
    void CreateEntries() override;
    /// A pet house gets a cell whose pet shows off its coats.
    const Template& UnlockedEntryFor(const ShopItemDescription& item) const override;
    bool DoesStashUnlock() const override { return subTabs.SelectedSubcategory() != ItemSubcategory::Pets; }

private:
    Template petUnlockedEntry;
    Template petStashedEntry;
    int otherSubCategoriesCellGridHeight = 160;
    int petsCellGridHeight = 190;
};
