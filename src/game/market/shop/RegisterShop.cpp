/*
 * Registers the shop's types under the names that data can use for them. RegisterShop is the
 * single entry point: it registers the general menus and buttons itself, leaves panels and cells
 * to the two local helpers, and ends with the calls that add scripts, suggestions and
 * achievements. Nothing here finds types by itself, so a new component needs its own line.
 */
#include "game/market/shop/RegisterShop.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/market/shop/BuildButton.h"
#include "game/market/shop/ShopAchievements.h"
#include "game/market/shop/ShopHelp.h"
#include "game/market/shop/ShopMenu.h"
#include "game/market/shop/ShowShopItemCategoriesMenu.h"
#include "game/market/shop/SideSlideMenu.h"
#include "game/market/shop/badges/BadgedItemManager.h"
#include "game/market/shop/cells/BuildingShopEntry.h"
#include "game/market/shop/cells/CoinShopEntry.h"
#include "game/market/shop/cells/CollectibleEntry.h"
#include "game/market/shop/cells/LockedShopEntries.h"
#include "game/market/shop/cells/PetShopEntries.h"
#include "game/market/shop/cells/UnlockedBuildingEntry.h"
#include "game/market/shop/cells/UnlockedShopEntry.h"
#include "game/market/shop/info/FunctionalItemInfoPanel.h"
#include "game/market/shop/panels/BuildingShopPanels.h"
#include "game/market/shop/panels/RoomShopPanels.h"
#include "game/market/shop/panels/VirtualShopEntry.h"
#include "game/market/shop/scripts/NewAffordableShopItemRequirement.h"
#include "game/market/shop/scripts/ShopScripts.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// The string is a literal beside the type, and the compiler does not compare the two. Renaming a
// class therefore leaves its registered name as it was, and a copied line needs both parts
// changed.
void RegisterPanels() {
    RegisterComponent<BuildingShopPanel>("BuildingShopPanel");
    RegisterComponent<ConstructionShopPanel>("ConstructionShopPanel");
    RegisterComponent<DecorBuildingShopPanel>("DecorBuildingShopPanel");
    RegisterComponent<DecorBuildingShopTab>("DecorBuildingShopTab");
    RegisterComponent<PetStashedShopTab>("PetStashedShopTab");
    RegisterComponent<FunctionalBuildingShopPanel>("FunctionalBuildingShopPanel");
    RegisterComponent<RoomShopPanel>("RoomShopPanel");
    RegisterComponent<TileShopPanel>("TileShopPanel");
    RegisterComponent<VirtualShopEntry>("VirtualShopEntry");
    RegisterComponent<WallpaperShopPanel>("WallpaperShopPanel");
}

// Besides the entries in the shop's lists, this takes in the parts used with them, such as the buy
// button, the level star and the info panel. The pet entries are here, but the PetStashedShopTab
// that goes by a similar name is registered with the panels.
void RegisterCells() {
    RegisterComponent<BuildingShopEntry>("BuildingShopEntry");
    RegisterComponent<CoinShopEntry>("CoinShopEntry");
    RegisterComponent<CollectibleEntry>("CollectibleEntry");
    RegisterComponent<FunctionalBuildingLevelIconsAnimationEntry>("FunctionalBuildingLevelIconsAnimationEntry");
    RegisterComponent<FunctionalBuildingShopEntry>("FunctionalBuildingShopEntry");
    RegisterComponent<FunctionalItemInfoLevelStar>("FunctionalItemInfoLevelStar");
    RegisterComponent<FunctionalItemInfoPanel>("FunctionalItemInfoPanel");
    RegisterComponent<LockedBuildingEntry>("LockedBuildingEntry");
    RegisterComponent<LockedSinglePurchaseItemBuyButton>("LockedSinglePurchaseItemBuyButton");
    RegisterComponent<LockedSinglePurchaseItemEntry>("LockedSinglePurchaseItemEntry");
    RegisterComponent<ShopFunctionalItemEntry>("ShopFunctionalItemEntry");
    RegisterComponent<ShopItemEntry>("ShopItemEntry");
    RegisterComponent<UnlockedBuildingEntry>("UnlockedBuildingEntry");
    RegisterComponent<UnlockedShopEntryIcon>("UnlockedShopEntryIcon");
    RegisterComponent<UnlockedTileEntry>("UnlockedTileEntry");
    RegisterComponent<UnlockedWallpaperEntry>("UnlockedWallpaperEntry");
    RegisterComponent<PetBuildingShopEntry>("PetBuildingShopEntry");
    RegisterComponent<UnlockedPetBuildingEntry>("UnlockedPetBuildingEntry");
    RegisterComponent<PetStashedEntry>("PetStashedEntry");
    RegisterComponent<PetStashedShopEntry>("PetStashedShopEntry");
}

}  // namespace

void RegisterShop() {
    // Goes through the ground managers' own registration, unlike the components below.
    RegisterGroundManager<BadgedItemManager>("BadgedItemManager");
    RegisterComponent<BuildButton>("BuildButton");
    RegisterComponent<ShopHelpButton>("ShopHelpButton");
    RegisterComponent<DecorShopInfoWatchButton>("DecorShopInfoWatchButton");
    RegisterComponent<DecorShopInfoMenu>("DecorShopInfoMenu");
    RegisterComponent<ShopMenu>("ShopMenu");
    RegisterComponent<ShowShopItemCategoriesMenu>("ShowShopItemCategoriesMenu");
    RegisterComponent<SideSlideMenu>("SideSlideMenu");
    // Requirements are mapped by an XML name, which starts with a small letter, where the
    // component names match their classes exactly.
    XmlToTypeMappings::AddMapping<Requirements::NewAffordableShopItemRequirement>("newAffordableShopItemRequirement");
    RegisterPanels();
    RegisterCells();
    RegisterShopScripts();
    RegisterShopSuggestions();
    // Defined in ShopAchievements.cpp, where it maps three achievement descriptions to their XML
    // names.
    RegisterShopAchievements();
}
