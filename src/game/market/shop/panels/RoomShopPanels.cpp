#include "game/market/shop/panels/RoomShopPanels.h"

#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/world/catalogue/ShopItemDescription.h"

void ConstructionShopPanel::DeclareFields(Fields& fields) {
    ShopPanel::DeclareFields(fields);
    subTabs.DeclareFields(fields);
    fields.Operation("SelectNextTab", &ConstructionShopPanel::SelectNextTab);
}

bool ConstructionShopPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    return subTabs.Admits(item) && ShopPanel::IsShopItemVisible(item);
}

void RoomShopPanel::OnShopPanelEnable() {
    // TODO(world): start the ConstructionMode.
}

bool SinglePurchaseShopPanel::IsShopItemUnlocked(const ShopItemDescription& item) const {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    return ShopPanel::IsShopItemUnlocked(item) && (item.IsFree(player) || player.OwnsItem(&item));
}

bool SinglePurchaseShopPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    return MainController::GetLocalPlayer()->OwnsItem(&item) || ShopPanel::IsShopItemVisible(item);
}

void TileShopPanel::OnShopPanelEnable() {
    // TODO(world): start the TileEditingMode.
}

bool TileShopPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    // TODO(world): only a FloorTileItemDescription.
    return SinglePurchaseShopPanel::IsShopItemVisible(item);
}

void WallpaperShopPanel::OnShopPanelEnable() {
    // TODO(world): start the WallpaperEditingMode.
}

bool WallpaperShopPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    // TODO(world): only a WallpaperItemDescription.
    return SinglePurchaseShopPanel::IsShopItemVisible(item);
}
