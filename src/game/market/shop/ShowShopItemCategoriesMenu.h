#pragma once

#include <functional>
#include <vector>

#include "engine/templates/Template.h"
#include "game/items/ItemCategory.h"
#include "game/ui/menus/MenuElement.h"

class BuildingItemDescription;
class LayoutGrid;
class LootReward;

/// Tells the player on which shelves of the shop the buildings that he was given are waiting.
class ShowShopItemCategoriesMenu : public MenuElement {
public:
    /// Without a building among the rewards it calls back at once and gives null. Otherwise the callback comes when
    /// the player declines to go to the shop.
    static ShowShopItemCategoriesMenu* TryCreate(const std::vector<Ptr<LootReward>>& rewards,
                                                 std::function<void()> callback = {});

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    struct CategoryIcon {
        void DeclareFields(Fields& fields);

        ItemCategory category = ItemCategory::Any;
        ItemSubcategory subcategory = ItemSubcategory::Any;
        Template icon;
    };

    void AddIcons();
    void OnShowStoreButtonClick();
    void OnDiscardButtonClick();

    Ref<LayoutGrid> iconCategoriesGrid;
    std::vector<CategoryIcon> icons;
    std::vector<Ptr<BuildingItemDescription>> buildingItemDescriptions;
    std::function<void()> callback;
};
