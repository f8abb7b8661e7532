#pragma once

#include "game/market/shop/panels/ShopPanel.h"
#include "game/market/shop/panels/ShopSubTabs.h"

/// Sub tabs without an editing mode of their own.
class ConstructionShopPanel : public ShopPanel {
public:
    DecorBuildingShopTab* FindTab(ItemSubcategory wanted) const { return subTabs.FindTab(wanted); }
    void SelectTab(DecorBuildingShopTab* tab) { subTabs.Select(*this, tab); }
    void SelectNextTab(int offset) { SelectTab(subTabs.NextTab(offset)); }
    void OnShopMenuClosed() override { subTabs.ForgetScrollPositions(); }

    void DeclareFields(Fields& fields) override;

protected:
    void OnShopPanelEnable() override { subTabs.ChooseOnShow(*this); }
    bool IsShopItemVisible(const ShopItemDescription& item) const override;

private:
    ShopSubTabs subTabs;
};

/// Lists nothing: rooms are drawn on the ground.
class RoomShopPanel : public ShopPanel {
protected:
    void OnShopPanelEnable() override;
    bool IsShopItemVisible(const ShopItemDescription& /*item*/) const override { return false; }
};

/// Sells what is bought once, in its locked cell, and can then be used without end.
class SinglePurchaseShopPanel : public ShopPanel {
protected:
    bool IsShopItemUnlocked(const ShopItemDescription& item) const override;
    bool IsShopItemVisible(const ShopItemDescription& item) const override;
};

class TileShopPanel : public SinglePurchaseShopPanel {
protected:
    void OnShopPanelEnable() override;
    bool IsShopItemVisible(const ShopItemDescription& item) const override;
};

class WallpaperShopPanel : public SinglePurchaseShopPanel {
protected:
    void OnShopPanelEnable() override;
    bool IsShopItemVisible(const ShopItemDescription& item) const override;
};
