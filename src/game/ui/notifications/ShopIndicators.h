#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/items/ItemCategory.h"

class Label;
class LocalPlayer;
class ShopItemDescription;
class ShopMenu;
namespace Item {
class BaseItem;
}

/// The base of markers that speak for the shop items of some categories.
class CategoryIndicator : public Component {
public:
    void SetSubcategory(ItemSubcategory subcategory);
    virtual bool FilterShopItemDescription(const ShopItemDescription& item) const;
    virtual void Refresh() = 0;

    void DeclareFields(Fields& fields) override;

protected:
    /// Those that pass the filter; none until the game data are loaded.
    const std::vector<Ptr<ShopItemDescription>>& ShopItemDescriptions();

    Ref<SceneObject> content;

private:
    std::vector<ItemCategory> itemCategories = {ItemCategory::Any};
    ItemSubcategory itemSubcategory = ItemSubcategory::Any;
    std::vector<Ptr<ShopItemDescription>> shopItemDescriptions;
    bool isListed = false;
};

/// Counts the key items, and those that the player has not seen yet. See UI/Indicators/KeyItemCategoryIndicator.
class KeyItemCategoryIndicator : public CategoryIndicator {
public:
    void Refresh() override;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    Task RefreshOnceLoaded();
    void OnItemChanged(Item::BaseItem* item, int count);

    Ref<SceneObject> keyItemBg;
    Ref<SceneObject> badgedItemBg;
    Ref<Label> countLabel;
    /// 0 or less for no cap.
    int maxCount = 0;
    Ref<LocalPlayer> player;
    /// Null outside the shop.
    Ref<ShopMenu> shop;
    bool isStarted = false;
};

/// Marks a shop entry whose item is a key item: one that the player should buy, and can now.
class KeyItemIndicator : public Component {
public:
    static bool IsValidShopItemDescription(const ShopItemDescription* item);
    void SetShopItemDescription(const ShopItemDescription* item);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> content;
};
