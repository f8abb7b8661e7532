/*
 * Presents an icon for each given building whose shelf has one, then leads either to the shop or
 * back to the caller. TryCreate sorts out the buildings, fills the menu and activates it. Both
 * buttons deactivate it, and being disabled destroys its object, so an instance serves one
 * showing.
 */
#include "game/market/shop/ShowShopItemCategoriesMenu.h"

#include <algorithm>
#include <utility>

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/market/shop/ShopMenu.h"
#include "game/monetization/menus/IapMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/BuildingItemDescription.h"

void ShowShopItemCategoriesMenu::CategoryIcon::DeclareFields(Fields& fields) {
    fields.Add("category", category);
    fields.Add("subcategory", subcategory);
    fields.Add("icon", icon);
}

void ShowShopItemCategoriesMenu::DeclareFields(Fields& fields) {
    fields.Add("iconCategoriesGrid", iconCategoriesGrid);
    fields.Add("icons", icons);
    fields.Operation("OnShowStoreButtonClick", &ShowShopItemCategoriesMenu::OnShowStoreButtonClick);
    fields.Operation("OnDiscardButtonClick", &ShowShopItemCategoriesMenu::OnDiscardButtonClick);
}

ShowShopItemCategoriesMenu* ShowShopItemCategoriesMenu::TryCreate(const LootRewards& rewards,
                                                                  std::function<void()> callback) {
    std::vector<Ptr<BuildingItemDescription>> buildings;
    for (LootReward* reward : rewards) {
        const auto* itemReward = As<LootItemReward>(reward);
        // Rewards that aren't items, and items that aren't buildings, both end up null here and
        // are skipped.
        if (auto* building = itemReward ? As<BuildingItemDescription>(itemReward->itemDescription) : nullptr) {
            buildings.emplace_back(building);
        }
    }
    if (buildings.empty()) {
        if (callback) {
            callback();
        }
        return nullptr;
    }

    auto* menu = UIController::Instance()->CreateMenu<ShowShopItemCategoriesMenu>("UI/Menu/ShowShopItemCategoriesMenu");
    // The list has to be in place before AddIcons reads it, and the icons are added before the
    // menu is activated.
    menu->buildingItemDescriptions = std::move(buildings);
    menu->callback = std::move(callback);
    menu->AddIcons();
    menu->GetMenuBase()->Activate();
    return menu;
}

void ShowShopItemCategoriesMenu::AddIcons() {
    MenuUtils::Clear(iconCategoriesGrid->Object());
    for (const BuildingItemDescription* building : buildingItemDescriptions) {
        // The first matching record wins, so the order of icons matters when several fit. Each
        // building is matched by itself: two from one shelf give the same icon twice, and one
        // without a record gives none.
        const auto match = std::ranges::find_if(icons, [&](const CategoryIcon& record) {
            return ItemCategoryExtensions::CompareEqual(record.category, building->category) &&
                   ItemSubcategoryExtensions::CompareEqual(record.subcategory, building->subcategory);
        });
        if (match != icons.end()) {
            Instantiate(match->icon, iconCategoriesGrid->Object());
        }
    }
    iconCategoriesGrid->Reposition();
}

void ShowShopItemCategoriesMenu::OnShowStoreButtonClick() {
    GetMenuBase()->Deactivate();
    Menus::iapMenu->GetMenuBase()->Deactivate();
    // Leads to the first building only. The list can't be empty, since TryCreate makes no menu
    // without a building.
    Menus::shopMenu->ShowShopItem(*buildingItemDescriptions.front());
}

void ShowShopItemCategoriesMenu::OnDiscardButtonClick() {
    GetMenuBase()->Deactivate();
    // Emptying the member first means the callback can run only once, and the local copy stays
    // alive during the call even if the menu is destroyed.
    if (const std::function<void()> done = std::exchange(callback, {})) {
        done();
    }
}

void ShowShopItemCategoriesMenu::OnDisabled() {
    Destroy(Object());
}
