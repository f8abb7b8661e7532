/*
 * Fits the common shop panel to construction, rooms, floor tiles and wallpapers by overriding what
 * it lists, what counts as unlocked and what happens as it shows. The room, tile and wallpaper
 * panels start their editing mode from OnShopPanelEnable, which runs before the list is built. The
 * construction panel narrows its list by sub tab instead.
 */
#include "game/market/shop/panels/RoomShopPanels.h"

#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "game/world/editing/tiles/FloorTileItemDescription.h"
#include "game/world/editing/tiles/TileEditingMode.h"
#include "game/world/ground/GameGround.h"
#include "game/world/rooms/construction/ConstructionMode.h"
#include "game/world/rooms/wallpaper/WallpaperEditingMode.h"
#include "game/world/rooms/wallpaper/WallpaperItemDescription.h"

void ConstructionShopPanel::DeclareFields(Fields& fields) {
    ShopPanel::DeclareFields(fields);
    subTabs.DeclareFields(fields);
    fields.Operation("SelectNextTab", &ConstructionShopPanel::SelectNextTab);
}

bool ConstructionShopPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    return subTabs.Admits(item) && ShopPanel::IsShopItemVisible(item);
}

void RoomShopPanel::OnShopPanelEnable() {
    GameGround::Instance()->StartGameMode<ConstructionMode>();
    // The room has no cell that could be seen, so its badge goes with a look at this panel.
    for (const ShopItemDescription* item : FilteredShopItemDescriptions()) {
        // The loop sees the rooms although the panel lists none, because
        // FilteredShopItemDescriptions does not ask IsShopItemVisible.
        if (CanAddViewedItemId(item->id)) {
            AddViewedItemId(item->id);
        }
    }
}

bool SinglePurchaseShopPanel::IsShopItemUnlocked(const ShopItemDescription& item) const {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    // An item with a price keeps its locked cell until the player owns it, even when its
    // requirements are met.
    return ShopPanel::IsShopItemUnlocked(item) && (item.IsFree(player) || player.OwnsItem(&item));
}

bool SinglePurchaseShopPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    // Ownership is asked first, so an owned item stays listed after its sale has ended.
    return MainController::GetLocalPlayer()->OwnsItem(&item) || ShopPanel::IsShopItemVisible(item);
}

void TileShopPanel::OnShopPanelEnable() {
    GameGround::Instance()->StartGameMode<TileEditingMode>();
}

bool TileShopPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    // Without the type test, owned items of another kind would pass the ownership rule.
    return As<FloorTileItemDescription>(&item) && SinglePurchaseShopPanel::IsShopItemVisible(item);
}

void WallpaperShopPanel::OnShopPanelEnable() {
    GameGround::Instance()->StartGameMode<WallpaperEditingMode>();
}

bool WallpaperShopPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    return As<WallpaperItemDescription>(&item) && SinglePurchaseShopPanel::IsShopItemVisible(item);
}
