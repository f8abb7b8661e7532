/*
 * Fills the tabs of the layout edit menu with cells. The base panel walks the whole item
 * catalogue, keeps what its subclass calls visible, sorts it and makes an unlocked or a locked
 * cell for each item. Subclasses supply those two tests and start the game mode that suits their
 * items, which happens before the list is built. The list lives only as long as the tab is shown:
 * it is destroyed on disabling and built anew on enabling.
 */
#include "game/world/layouts/menus/LayoutEditPanels.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/SideSlideMenu.h"
#include "game/market/shop/cells/LockedShopEntry.h"
#include "game/market/shop/cells/UnlockedShopEntry.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/catalogue/ShopItemDatabase.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/editing/tiles/FloorTileItemDescription.h"
#include "game/world/editing/tiles/TileEditingMode.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

// A category missing from the table gets 0 and so comes before the listed ones: unlisted, then
// Workstation (2), Premium (7) and Construction (12).
int GetCategorySortOrder(const ShopItemDescription& item) {
    constexpr std::pair<ItemCategory, int> kCategorySortOrders[] = {
        {ItemCategory::Workstation, 2}, {ItemCategory::Premium, 7}, {ItemCategory::Construction, 12}};
    const auto* found = std::ranges::find(kCategorySortOrders, item.category, &std::pair<ItemCategory, int>::first);
    return found == std::end(kCategorySortOrders) ? 0 : found->second;
}

// Tuples compare from left to right, so (0, 5, 9) comes before (2, 1, 1). The id settles ties,
// which keeps the order the same on each refresh.
std::tuple<int, int, int> SortKey(const ShopItemDescription* item) {
    return {GetCategorySortOrder(*item), item->shopOrder, item->id};
}

}  // namespace

void LayoutEditPanel::DeclareFields(Fields& fields) {
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("emptyNote", emptyNote);
    fields.Add("unlockedEntry", unlockedEntry);
    fields.Add("lockedEntry", lockedEntry);
    fields.Add("panelOffset", panelOffset);
}

SideSlideMenu* LayoutEditPanel::GetSideSlideMenu() const {
    return Object()->GetInParents<SideSlideMenu>();
}

// Enabling can come before the start, when OnEnabled does nothing. The first fill is therefore
// made from here, and later ones by OnEnabled itself.
void LayoutEditPanel::OnStarted() {
    isStarted = true;
    OnEnabled();
}

void LayoutEditPanel::OnEnabled() {
    if (isStarted) {
        OnPanelEnable();
        RefreshEntries();
        GetSideSlideMenu()->SetPanelOffset(panelOffset);
    }
}

void LayoutEditPanel::OnDisabled() {
    // When play is ending, the cells are left to go down with everything else.
    if (MainController::IsPlaying()) {
        OnPanelDisable();
        std::ranges::for_each(grid->Object()->Children(), [](SceneObject* entry) { Destroy(entry); });
    }
}

void LayoutEditPanel::RefreshEntries() {
    MenuUtils::Clear(grid->Object());
    const int entries = CreateEntries();
    // The note is optional; a panel without one just shows an empty list.
    if (emptyNote) {
        emptyNote->SetActive(entries == 0);
    }
    grid->SetSortByName(true);
    grid->Reposition();
    draggablePanel->ResetPosition();
}

int LayoutEditPanel::CreateEntries() {
    std::vector<ShopItemDescription*> listed;
    for (ShopItemDescription* item : ShopItemDatabase::Instance().ShopItemDescriptions()) {
        if (IsShopItemVisible(*item)) {
            listed.push_back(item);
        }
    }
    std::ranges::sort(listed, {}, SortKey);
    int index = 0;
    for (ShopItemDescription* item : listed) {
        // The grid sorts by name, and the zeros make that agree with the sorted order: "009" comes
        // before "010", while a bare "10" would come before "9". Three digits carry this up to
        // index 999.
        CreateEntry(item)->SetName(fmt::format("{:03}", index++));
    }
    return index;
}

// The templates hold concrete cells, but only the shop's base types are known here. The virtual
// SetShopItemDescription lets each cell fill itself.
SceneObject* LayoutEditPanel::CreateEntry(ShopItemDescription* item) {
    if (IsShopItemUnlocked(*item)) {
        auto* entry = Instantiate<UnlockedShopEntry>(unlockedEntry, grid->Object());
        entry->SetShopItemDescription(item);
        return entry->Object();
    }
    auto* entry = Instantiate<LockedShopEntry>(lockedEntry, grid->Object());
    entry->SetShopItemDescription(item);
    return entry->Object();
}

void LayoutEditBuildingPanel::OnPanelEnable() {
    // The mode is kept so that OnPanelDisable unsubscribes from the very one subscribed to here.
    editingMode = GameGround::Instance()->StartGameMode<EditingMode>();
    editingMode->BuildingPickedUpEvent.Subscribe(this, &LayoutEditBuildingPanel::OnBuildingPickedUp);
    // The tab opens with no building in hand, even if an edit was still under way.
    editingMode->CancelEditBuilding();
}

void LayoutEditBuildingPanel::OnPanelDisable() {
    // Null if the panel is disabled before it was ever started.
    if (editingMode) {
        editingMode->BuildingPickedUpEvent.Unsubscribe(this, &LayoutEditBuildingPanel::OnBuildingPickedUp);
    }
}

void LayoutEditBuildingPanel::OnBuildingPickedUp() {
    GetSideSlideMenu()->CollapsePanel();
}

// The cast sorts out everything that is no building, so the overrides of IsBuildingItemVisible get
// buildings only.
bool LayoutEditBuildingPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    const auto* building = As<BuildingItemDescription>(&item);
    return building && IsBuildingItemVisible(*building);
}

bool LayoutEditBuildingPanel::IsShopItemUnlocked(const ShopItemDescription& item) const {
    // CreateEntries asks this only of items that passed IsShopItemVisible, so the cast cannot give
    // null here.
    return Requirements::IsSatisfiedNullChecked(As<BuildingItemDescription>(&item)->PlaceRequirements());
}

bool LayoutEditBuildingPanel::IsBuildingItemVisible(const BuildingItemDescription& building) const {
    const LayoutManager* layouts = LayoutManager::Instance();
    return !building.IsDefaultBuilding() && layouts->IsBuildingStashedInLayout(&building, layouts->DisplayLayoutId());
}

bool LayoutEditKeyBuildingPanel::IsBuildingItemVisible(const BuildingItemDescription& building) const {
    // The key and decor panels split the base panel's buildings by this flag, so no building
    // appears in both.
    return building.permanent && LayoutEditBuildingPanel::IsBuildingItemVisible(building);
}

bool LayoutEditDecorBuildingPanel::IsBuildingItemVisible(const BuildingItemDescription& building) const {
    const auto* functional = building.GetItemComponentDescription<FunctionalBuildingDescription>();
    // Of a functional building with levels 1, 2 and 3 only level 1 is listed. Its cell counts all
    // levels, so the others would show the same stock again.
    if (functional && functional->level > 1) {
        return false;
    }
    return !building.permanent && LayoutEditBuildingPanel::IsBuildingItemVisible(building);
}

void LayoutEditTilePanel::OnPanelEnable() {
    // Nothing ends this mode when the tab is hidden. It lasts until something else starts another,
    // as a building tab does, or the menu on closing.
    GameGround::Instance()->StartGameMode<TileEditingMode>();
}

bool LayoutEditTilePanel::IsShopItemVisible(const ShopItemDescription& item) const {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    // The unlocked test is not overridden, so each tile listed gets the unlocked cell.
    return As<FloorTileItemDescription>(&item) && (player.OwnsItem(&item) || item.IsFree(player));
}
