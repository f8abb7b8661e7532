#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "game/items/ItemCategory.h"
#include "game/ui/menus/MenuTab.h"

class ShopItemDescription;
class ShopPanel;

/// Narrows the decor panel that it is in to one subcategory.
class DecorBuildingShopTab : public MenuTab {
public:
    ItemSubcategory Subcategory() const { return subcategory; }
    SceneObject* FilteredDataIndicator() const { return filteredDataIndicator; }

    void DeclareFields(Fields& fields) override;

private:
    friend class ShopSubTabs;

    void OnClick();

    ItemSubcategory subcategory = ItemSubcategory::None;
    Ref<SceneObject> filteredDataIndicator;
    std::optional<Vec2> scrollPosition;
};

/// The stashed pets' sub tab, there only while the stash holds a pet house.
class PetStashedShopTab : public DecorBuildingShopTab {
public:
    bool IsVisible() const override;
};

/// The sub tabs of one panel, which share its list and each remember how far it was scrolled.
class ShopSubTabs {
public:
    void DeclareFields(Fields& fields);

    const std::vector<Ref<DecorBuildingShopTab>>& Tabs() const { return tabs; }
    DecorBuildingShopTab* FindTab(ItemSubcategory subcategory) const;
    /// So many tabs on from the selected one, going round.
    DecorBuildingShopTab* NextTab(int offset) const;
    /// None while no tab is selected.
    std::optional<ItemSubcategory> SelectedSubcategory() const;
    /// Without a selection, everything passes.
    bool Admits(const ShopItemDescription& item) const;

    /// For the next showing only.
    void SetDefaultTab(DecorBuildingShopTab* tab) { defaultTab = tab; }
    void ChooseOnShow(ShopPanel& panel);
    void Select(ShopPanel& panel, DecorBuildingShopTab* tab);
    void ForgetScrollPositions();

private:
    DecorBuildingShopTab* FindTabToShow(const ShopPanel& panel) const;

    std::vector<Ref<DecorBuildingShopTab>> tabs;
    Ref<DecorBuildingShopTab> defaultTab;
    Ref<DecorBuildingShopTab> selectedTab;
};
