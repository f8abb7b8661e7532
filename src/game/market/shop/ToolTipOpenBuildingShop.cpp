/*
 * Opens the shop at the most specific place known, trying the item, then the subcategory, then the
 * category, and fires the open event afterwards.
 */
#include "game/market/shop/ToolTipOpenBuildingShop.h"

#include "game/market/shop/ShopMenu.h"
#include "game/world/catalogue/ShopItemDescription.h"

ToolTipOpenBuildingShop::ToolTipOpenBuildingShop(ItemCategory category, ItemSubcategory subcategory)
    : category(category), subcategory(subcategory) {}

ToolTipOpenBuildingShop::ToolTipOpenBuildingShop(ShopItemDescription* shopItem) : shopItem(shopItem) {}

void ToolTipOpenBuildingShop::Open() {
    // None and Any both count as not given. A subcategory without a category is therefore ignored
    // and leads to the front.
    const bool hasCategory = category != ItemCategory::None && category != ItemCategory::Any;
    const bool hasSubcategory = subcategory != ItemSubcategory::None && subcategory != ItemSubcategory::Any;
    if (shopItem) {
        Menus::shopMenu->ShowShopItem(*shopItem);
    } else if (hasCategory && hasSubcategory) {
        Menus::shopMenu->ShowSubcategory(category, subcategory);
    } else if (hasCategory) {
        Menus::shopMenu->ShowCategory(category);
    } else {
        Menus::shopMenu->Show();
    }
    FireOpenEvent();
}
