#pragma once

#include "game/items/ItemCategory.h"
#include "game/ui/tooltips/ToolTipLink.h"

class ShopItemDescription;

/// Leads to an item or a shelf of the shop, or else to its front.
class ToolTipOpenBuildingShop : public ToolTipLink {
public:
    explicit ToolTipOpenBuildingShop(ItemCategory category = ItemCategory::None,
                                     ItemSubcategory subcategory = ItemSubcategory::None);
    explicit ToolTipOpenBuildingShop(ShopItemDescription* shopItem);

    void Open() override;

private:
    ItemCategory category = ItemCategory::None;
    ItemSubcategory subcategory = ItemSubcategory::None;
    Ptr<ShopItemDescription> shopItem;
};
