/*
 * Adapts the shop panels to buildings, with the editing mode running behind them and the stash
 * counted in. Enabling a panel starts the mode and listens for picked-up buildings, which collapse
 * the side menu; disabling it ends the listening. Whether an item is listed is decided in layers:
 * the selected sub-tab first, then the building rules, then the general panel. The functional
 * panel adds taller or lower cells and its own entries for pets.
 */
#include "game/market/shop/panels/BuildingShopPanels.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/SideSlideMenu.h"
#include "game/market/shop/cells/PetShopEntries.h"
#include "game/market/shop/info/FunctionalItemInfo.h"
#include "game/production/functional/FunctionalBuildingUtils.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

// False for items that are not buildings and when there is no layout manager. Only the layout on
// display is asked, so a building stashed in another one does not count.
bool IsStashed(const ShopItemDescription& item) {
    const auto* building = As<BuildingItemDescription>(&item);
    const LayoutManager* layouts = LayoutManager::Instance();
    return building && layouts && layouts->IsBuildingStashedInLayout(building, layouts->DisplayLayoutId());
}

}  // namespace

void BuildingShopPanel::OnShopPanelEnable() {
    GameGround* ground = GameGround::Instance();
    // Stays null without a ground, which is why every later use tests it, in OnShopPanelDisable
    // too.
    editingMode = ground ? ground->StartGameMode<EditingMode>() : nullptr;
    if (editingMode) {
        editingMode->CenterCamera();
        editingMode->BuildingPickedUpEvent.Subscribe(this, &BuildingShopPanel::OnBuildingPickedUp);
        editingMode->CancelEditBuilding();
    }
}

void BuildingShopPanel::OnShopPanelDisable() {
    if (editingMode) {
        // Matches the subscription made on enabling; without it, a building picked up later would
        // still collapse the menu, and each new enabling would add another subscription.
        editingMode->BuildingPickedUpEvent.UnsubscribeAll(this);
    }
}

void BuildingShopPanel::OnBuildingPickedUp(Building* /*building*/) {
    Object()->GetInParents<SideSlideMenu>()->CollapsePanel();
}

bool BuildingShopPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    // A building with levels is listed once, by its first level. If its levels have the ids 11, 12
    // and 13, only the item with id 11 passes.
    if (const auto functional = FunctionalItemInfo::Of(item); functional && functional->levels.front()->id != item.id) {
        return false;
    }
    // A stashed building is listed even if the general rules would hide it, except in the Pets
    // subcategory.
    return ShopPanel::IsShopItemVisible(item) || (item.subcategory != ItemSubcategory::Pets && IsStashed(item));
}

bool BuildingShopPanel::IsShopItemUnlocked(const ShopItemDescription& item) const {
    const auto* building = As<BuildingItemDescription>(&item);
    // Unmet place requirements lock a building outright, even a stashed one, so this test stands
    // before the stash.
    if (building && !Requirements::IsSatisfiedNullChecked(building->PlaceRequirements())) {
        return false;
    }
    return (DoesStashUnlock() && IsStashed(item)) || ShopPanel::IsShopItemUnlocked(item);
}

void DecorBuildingShopPanel::DeclareFields(Fields& fields) {
    BuildingShopPanel::DeclareFields(fields);
    subTabs.DeclareFields(fields);
    fields.Operation("SelectNextTab", &DecorBuildingShopPanel::SelectNextTab);
}

void DecorBuildingShopPanel::OnShopPanelEnable() {
    // The base goes first, so the editing mode is set up before a tab is chosen.
    BuildingShopPanel::OnShopPanelEnable();
    subTabs.ChooseOnShow(*this);
}

void DecorBuildingShopPanel::Preselect(ItemSubcategory wanted) {
    // On a hidden panel the wish is only stored as the default tab, while a shown one switches at
    // once.
    if (IsShown()) {
        SelectTab(FindTab(wanted));
    } else {
        subTabs.SetDefaultTab(FindTab(wanted));
    }
}

bool DecorBuildingShopPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    return subTabs.Admits(item) && BuildingShopPanel::IsShopItemVisible(item);
}

int DecorBuildingShopPanel::CountFilteredShopItemsBySubCategory(ItemSubcategory wanted) {
    return static_cast<int>(std::ranges::count_if(FilteredShopItemDescriptions(), [&](ShopItemDescription* item) {
        return ItemSubcategoryExtensions::CompareEqual(wanted, item->subcategory) &&
               BuildingShopPanel::IsShopItemVisible(*item) && MatchesFilter(*item);
    }));
}

int DecorBuildingShopPanel::MarkFilterMatches() {
    int total = 0;
    for (const DecorBuildingShopTab* tab : subTabs.Tabs()) {
        const int count = CountFilteredShopItemsBySubCategory(tab->Subcategory());
        // The marks appear only while a filter is on, but the total is returned either way. Counts
        // of 3, 0 and 2 return 5 and, when filtered, mark the first and third tabs.
        MenuUtils::SetActive(tab->FilteredDataIndicator(), count > 0 && IsFiltered());
        total += count;
    }
    return total;
}

void FunctionalBuildingShopPanel::DeclareFields(Fields& fields) {
    DecorBuildingShopPanel::DeclareFields(fields);
    fields.Add("otherSubCategoriesCellGridHeight", otherSubCategoriesCellGridHeight);
    fields.Add("petsCellGridHeight", petsCellGridHeight);
    fields.Add("petUnlockedEntry", petUnlockedEntry);
    fields.Add("petStashedEntry", petStashedEntry);
}

const Template& FunctionalBuildingShopPanel::UnlockedEntryFor(const ShopItemDescription& item) const {
    // The pet template is optional; without it pets use the same cell as other items.
    if (petUnlockedEntry && FunctionalBuildingUtils::IsPetBuilding(item)) {
        return petUnlockedEntry;
    }
    return DecorBuildingShopPanel::UnlockedEntryFor(item);
}

void FunctionalBuildingShopPanel::CreateEntries() {
    const std::optional<ItemSubcategory> shown = subTabs.SelectedSubcategory();
    // With no sub-tab selected both comparisons are false, and the cells get the height for other
    // subcategories.
    const bool showsPets = shown == ItemSubcategory::Pets || shown == ItemSubcategory::StashedPets;
    // Set before either way of making cells, so that both lay them out at the new height.
    grid->SetCellSize(Vec2(grid->CellWidth(), showsPets ? petsCellGridHeight : otherSubCategoriesCellGridHeight));
    if (shown != ItemSubcategory::StashedPets || !petStashedEntry) {
        DecorBuildingShopPanel::CreateEntries();
        return;
    }
    // Each stashed pet is one of a kind, so each has a real cell of its own.
    MenuUtils::Clear(grid->Object());
    int index = 0;
    for (Item::BuildingItem* petHouse : PetStashedEntry::StashedPetHouses(*MainController::GetLocalPlayer())) {
        SceneObject* cell = Instantiate(petStashedEntry, grid->Object());
        // The cell carries two components that each need the pet house, so both are given it.
        cell->Get<PetStashedEntry>()->SetPetBuildingItem(petHouse);
        cell->Get<PetStashedShopEntry>()->SetPetBuildingItem(petHouse);
        // Names run "000", "001" and so on, which keeps their text order equal to the order of the
        // pet houses.
        cell->SetName(fmt::format("{:03}", index++));
    }
    // Done once after the loop, when all the cells are in the grid.
    grid->Reposition();
}
