#pragma once

#include <vector>

#include "game/ui/menus/MenuElement.h"

class Label;
class ShopItemDescription;
class ViewedBadgedItemCache;

/// A cell's face: the item's name and icon, and its price or how many the player has in store.
class BuildingShopEntry : public MenuElement {
public:
    void SetShopItemDescription(ShopItemDescription* item, ViewedBadgedItemCache* cache);
    ShopItemDescription* GetDescription() const { return description; }

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

protected:
    virtual int GetStashCount() const { return CountStashed(*description); }
    virtual SceneObject* RefreshIcon();

    /// In the stash, or owned without a place in the displayed layout.
    static int CountStashed(const ShopItemDescription& item);

private:
    void Refresh();
    void RefreshPrices(bool showsPrice);

    Ref<SceneObject> buildingIconContainer;
    Ref<Label> nameLabel;
    /// One of each for every cost that the cell has room for.
    std::vector<Ref<SceneObject>> costIconContainers;
    std::vector<Ref<Label>> priceLabels;
    Ref<Label> inventoryLabel;
    Ref<SceneObject> freeLabel;

    Ptr<ShopItemDescription> description;
    bool started = false;
};

/// Counts the stashed buildings of all levels.
class FunctionalBuildingShopEntry : public BuildingShopEntry {
protected:
    int GetStashCount() const override;
};
