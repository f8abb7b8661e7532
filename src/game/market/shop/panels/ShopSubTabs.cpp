/*
 * Keeps track of which sub tab of a shop panel is selected and swaps the panel's list when that
 * changes. The panel's visibility test asks Admits, so the selection must be in place before the
 * entries are built. ChooseOnShow sets it while the panel is being shown and leaves the building
 * to Show; Select changes it later and rebuilds the entries itself.
 */
#include "game/market/shop/panels/ShopSubTabs.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/cells/PetShopEntries.h"
#include "game/market/shop/panels/BuildingShopPanels.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/catalogue/ShopItemDescription.h"

void DecorBuildingShopTab::DeclareFields(Fields& fields) {
    MenuTab::DeclareFields(fields);
    fields.Add("subcategory", subcategory);
    fields.Add("filteredDataIndicator", filteredDataIndicator);
    fields.Operation("OnClick", &DecorBuildingShopTab::OnClick);
}

void DecorBuildingShopTab::OnClick() {
    if (auto* panel = Object()->GetInParents<DecorBuildingShopPanel>(); panel && !IsClickLocked()) {
        panel->SelectTab(this);
        LockClick();
    }
}

void ShopSubTabs::DeclareFields(Fields& fields) {
    fields.Add("tabs", tabs);
}

DecorBuildingShopTab* ShopSubTabs::FindTab(ItemSubcategory subcategory) const {
    const auto found = std::ranges::find(tabs, subcategory, [](const auto& tab) { return tab->Subcategory(); });
    return found != tabs.end() ? found->Get() : nullptr;
}

DecorBuildingShopTab* ShopSubTabs::NextTab(int offset) const {
    const int count = static_cast<int>(tabs.size());
    const int index = static_cast<int>(std::find(tabs.begin(), tabs.end(), selectedTab) - tabs.begin());
    // The remainder of a negative number is negative in C++, hence the added count: with 4 tabs,
    // one back from index 0 gives -1, then 3, the last tab.
    return count > 0 ? tabs[((index + offset) % count + count) % count].Get() : nullptr;
}

std::optional<ItemSubcategory> ShopSubTabs::SelectedSubcategory() const {
    return selectedTab ? std::optional(selectedTab->Subcategory()) : std::nullopt;
}

bool ShopSubTabs::Admits(const ShopItemDescription& item) const {
    return !selectedTab || ItemSubcategoryExtensions::CompareEqual(selectedTab->Subcategory(), item.subcategory);
}

// A preselected tab wins, then the tab of the item to scroll to, then the last selection if it is
// still visible, then the first tab.
DecorBuildingShopTab* ShopSubTabs::FindTabToShow(const ShopPanel& panel) const {
    if (defaultTab) {
        return defaultTab;
    }
    if (auto* tab = panel.scrollEntryRequest ? FindTab(panel.scrollEntryRequest->subcategory) : nullptr) {
        return tab;
    }
    if (selectedTab && selectedTab->IsVisible()) {
        return selectedTab;
    }
    return tabs.empty() ? nullptr : tabs.front().Get();
}

void ShopSubTabs::ChooseOnShow(ShopPanel& panel) {
    if (DecorBuildingShopTab* chosen = FindTabToShow(panel); chosen != selectedTab) {
        selectedTab = chosen;
        // The saved position belongs to the list of the tab shown before; with an unchanged tab it
        // is kept.
        panel.ResetScrollPosition();
    }
    defaultTab = nullptr;
    for (DecorBuildingShopTab* tab : tabs) {
        tab->SetActive(tab->IsVisible());
        tab->SetSelected(tab == selectedTab);
    }
}

void ShopSubTabs::Select(ShopPanel& panel, DecorBuildingShopTab* tab) {
    if (!tab || tab == selectedTab) {
        return;
    }
    if (selectedTab) {
        // Saved before the refresh replaces the list it refers to.
        selectedTab->scrollPosition = panel.GetScrollPosition();
        selectedTab->SetSelected(false);
    }
    selectedTab = tab;
    tab->SetSelected(true);
    panel.exclusiveItemId.reset();
    panel.RefreshEntries();
    panel.viewedBadgedItemCache->ApplyViewedItemIds();
    panel.SetScrollPosition(tab->scrollPosition);
    // Comes after the restored position, so a key item in the new list wins over it.
    panel.ScrollToKeyItem();
}

void ShopSubTabs::ForgetScrollPositions() {
    for (DecorBuildingShopTab* tab : tabs) {
        tab->scrollPosition.reset();
    }
}

bool PetStashedShopTab::IsVisible() const {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Without a player the tab stays hidden.
    return player && !PetStashedEntry::StashedPetHouses(*player).empty();
}
