/*
 * Turns one category of the item database into a sorted, filtered grid and looks after it from
 * showing to hiding. Show lets the subclass prepare, then RefreshEntries rebuilds the list and one
 * light placeholder per item; OnFrame has the placeholders call back into CreateEntry for real
 * cells as they come into view. Hiding saves the scroll position and drops list and cells, while
 * the category's items stay cached. The list order is also the grid order, which scrolling by
 * index relies on.
 */
#include "game/market/shop/panels/ShopPanel.h"

#include <algorithm>
#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/market/shop/SideSlideMenu.h"
#include "game/market/shop/cells/LockedShopEntry.h"
#include "game/market/shop/cells/UnlockedShopEntry.h"
#include "game/market/shop/info/FunctionalItemInfo.h"
#include "game/market/shop/panels/VirtualShopEntry.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/ui/notifications/ShopIndicators.h"
#include "game/ui/widgets/GridScroller.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/catalogue/ShopItemDatabase.h"

namespace {

// Index 7 becomes "007" and 10 becomes "010", so names sort in list order up to 999.
constexpr int kEntryNameDigits = 3;

/// An item's place in the list: the fields decide in this order.
struct SortKey {
    // The flags are worded as negatives because false sorts before true: items within reach,
    // limited and new ones come first.
    bool isOutOfReach = false;
    bool isNotLimited = false;
    bool isNotNew = false;
    int missingLevel = 0;
    int shopOrder = 0;

    // Compares the fields in the order of their declaration, so moving a field changes the order
    // of the shop.
    auto operator<=>(const SortKey&) const = default;
};

// The level counts only for an item out of reach, and only after the flags: a limited item that
// needs level 20 still comes before a permanent one that needs level 5.
SortKey SortKeyOf(const ShopItemDescription& item, DateTime now) {
    int level = 1;
    const bool isReached = item.IsLevelRequirementSatisfied(level);
    return {.isOutOfReach = !isReached,
            .isNotLimited = item.itemTypeTag != ItemTypeTag::Limited,
            .isNotNew = !item.IsNew(now),
            .missingLevel = isReached ? 0 : level,
            .shopOrder = item.shopOrder};
}

}  // namespace

void ShopPanel::DeclareFields(Fields& fields) {
    fields.Add("category", category);
    fields.Add("subcategory", subcategory);
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("noItemsMatchIcon", noItemsMatchIcon);
    fields.Add("lockedEntry", lockedEntry);
    fields.Add("unlockedEntry", unlockedEntry);
    fields.Add("virtualEntry", virtualEntry);
    fields.Add("panelOffset", panelOffset);
    fields.Add("roomWallState", roomWallState);
}

// Showing and hiding.

void ShopPanel::OnCreated() {
    gridScroller = Object()->Get<GridScroller>();
}

void ShopPanel::OnStarted() {
    started = true;
    Show();
}

// Before the start this does nothing, as OnStarted makes the first showing itself.
void ShopPanel::OnEnabled() {
    if (started) {
        Show();
    }
}

void ShopPanel::Show() {
    // Must run before the list is built, since a subclass may choose its sub tab here, and before
    // the scroll request is taken below, since that choice reads it.
    OnShopPanelEnable();
    isShown = true;
    RefreshEntries();
    if (auto* sideMenu = Object()->GetInParents<SideSlideMenu>()) {
        sideMenu->SetPanelOffset(panelOffset);
    }
    SetScrollPosition(scrollPosition);

    // Both the skip and the request last for one showing, so they are reset as they are read. A
    // requested item wins over the key item.
    const bool findsKeyItem = std::exchange(findKeyItemOnEnable, true);
    if (const Ptr<ShopItemDescription> requested = std::exchange(scrollEntryRequest, nullptr)) {
        ScrollToEntry(requested);
    } else if (findsKeyItem) {
        ScrollToKeyItem();
    }
}

void ShopPanel::OnDisabled() {
    // Hiding without a showing before it has nothing to undo, and outside play the teardown is
    // left out.
    if (!std::exchange(isShown, false) || !MainController::IsPlaying()) {
        return;
    }
    OnShopPanelDisable();
    // Read while the grid still has its content, for the next Show to restore.
    scrollPosition = GetScrollPosition();
    ClearEntries();
    shopItems.clear();
    scrollEntryRequest = nullptr;
    exclusiveItemId.reset();
    viewedBadgedItemCache->ApplyViewedItemIds();
}

// The list.

const ShopPanel::Items& ShopPanel::FilteredShopItemDescriptions() {
    // Built once and then kept, so filter here only by what stays fixed. Whatever depends on the
    // time or the player belongs in IsShopItemVisible, which is asked anew for each list.
    if (!filteredShopItemDescriptions) {
        filteredShopItemDescriptions = ShopItemDatabase::Instance().ShopItemDescriptions();
        std::erase_if(*filteredShopItemDescriptions, [&](const ShopItemDescription* item) {
            return item->category != category ||
                   !ItemSubcategoryExtensions::CompareEqual(subcategory, item->subcategory);
        });
    }
    return *filteredShopItemDescriptions;
}

bool ShopPanel::IsShopItemVisible(const ShopItemDescription& item) const {
    const bool isForSale = item.itemTypeTag == ItemTypeTag::Limited || item.itemTypeTag == ItemTypeTag::Permanent;
    return isForSale && item.IsPurchasable() && item.IsAvailableNow(NowUtc()) && item.AreAppearRequirementsSatisfied();
}

bool ShopPanel::IsShopItemUnlocked(const ShopItemDescription& item) const {
    return item.AreRequirementsSatisfied();
}

bool ShopPanel::MatchesFilter(const ShopItemDescription& item) const {
    // Only the name is put in lower case here, so a filter with a capital letter would match
    // nothing.
    return !IsFiltered() || Contains(ToLower(Utils::LocalizationUtils::Get(item.Name())), currentFilter);
}

int ShopPanel::SortAndFilterShopItems() {
    // One moment serves the whole list, so that no item turns old halfway through.
    const DateTime now = NowUtc();
    std::vector<std::pair<SortKey, ShopItemDescription*>> listed;
    for (ShopItemDescription* item : FilteredShopItemDescriptions()) {
        if (IsShopItemVisible(*item) && MatchesFilter(*item)) {
            listed.emplace_back(SortKeyOf(*item, now), item);
        }
    }
    // Items with equal keys keep their order from the database.
    std::ranges::stable_sort(listed, {}, [](const auto& entry) { return entry.first; });

    shopItems.clear();
    for (const auto& [key, item] : listed) {
        shopItems.emplace_back(item);
    }
    return static_cast<int>(shopItems.size());
}

void ShopPanel::SetFilter(std::string filter, bool update) {
    // Without an update the new word takes effect when the list is next built.
    currentFilter = std::move(filter);
    if (update) {
        RefreshEntries();
        ResetScrollPosition();
    }
}

// The cells.

void ShopPanel::ClearEntries() {
    MenuUtils::Clear(grid->Object());
    // OnFrame walks this vector, so it has to be emptied together with the grid.
    virtualShopEntries.clear();
}

void ShopPanel::RefreshEntries() {
    ClearEntries();
    CreateEntries();
    grid->Reposition();
    RoomWallStateManager::SetState(roomWallState);
}

void ShopPanel::CreateEntries() {
    SortAndFilterShopItems();
    int index = 0;
    for (ShopItemDescription* item : shopItems) {
        CreateVirtualEntry(*item)->SetName(ZeroPadded(index++, kEntryNameDigits));
    }
    // A panel that is empty without a filter does not show the icon.
    MenuUtils::SetActive(noItemsMatchIcon, shopItems.empty() && IsFiltered());
}

SceneObject* ShopPanel::CreateVirtualEntry(ShopItemDescription& item) {
    auto* placeholder = Instantiate<VirtualShopEntry>(virtualEntry, grid->Object());
    placeholder->SetShopItemDescription(&item);
    virtualShopEntries.emplace_back(placeholder);
    return placeholder->Object();
}

void ShopPanel::OnFrame() {
    for (VirtualShopEntry* placeholder : virtualShopEntries) {
        placeholder->UpdateVisibility(*this);
    }
}

// Called by a placeholder when it needs its cell. Locked or unlocked is decided only now, so a
// later change shows after RefreshEntry or RefreshEntries.
SceneObject* ShopPanel::CreateEntry(ShopItemDescription& item, SceneObject* parent) {
    const bool isUnlocked = IsShopItemUnlocked(item);
    SceneObject* cell = Instantiate(isUnlocked ? UnlockedEntryFor(item) : lockedEntry, parent);
    if (isUnlocked) {
        cell->Get<UnlockedShopEntry>()->SetShopItemDescription(&item);
    } else {
        cell->Get<LockedShopEntry>()->SetShopItemDescription(&item);
    }
    auto* face = cell->Get<BuildingShopEntry>();
    face->SetShopItemDescription(&item, viewedBadgedItemCache);
    // Covers cells made after SetExclusiveItemEntry, and needs the description set above to
    // compare ids.
    ApplyExclusiveItem(*face);
    cell->SetName(item.Name());
    return cell;
}

void ShopPanel::RefreshEntry(ShopItemDescription* item) {
    for (VirtualShopEntry* placeholder : virtualShopEntries) {
        if (placeholder->GetShopItemDescription() == item) {
            // Setting the same item again drops the cell, and the next OnFrame makes a new one if
            // the place is in view.
            placeholder->SetShopItemDescription(item);
        }
    }
}

// Finds cells, not list places: an item that has not yet been scrolled into view gives null.
BuildingShopEntry* ShopPanel::FindShopEntry(int itemId) const {
    for (BuildingShopEntry* entry : grid->Object()->GetAllInChildren<BuildingShopEntry>()) {
        if (entry->GetDescription()->id == itemId) {
            return entry;
        }
    }
    return nullptr;
}

void ShopPanel::SetExclusiveItemEntry(int itemId) {
    exclusiveItemId = itemId;
    // Cells out of view are inactive but kept, so they are included; otherwise they would come
    // back touchable.
    for (BuildingShopEntry* entry : grid->Object()->GetAllInChildren<BuildingShopEntry>(Inactive::Include)) {
        ApplyExclusiveItem(*entry);
    }
}

void ShopPanel::ApplyExclusiveItem(BuildingShopEntry& entry) const {
    // Colliders are not switched back on here. The id is cleared where the cells are dropped too,
    // and new cells start without the restriction.
    if (!exclusiveItemId) {
        return;
    }
    for (BoxCollider* collider : entry.Object()->GetAllInChildren<BoxCollider>(Inactive::Include)) {
        collider->SetEnabled(entry.GetDescription()->id == *exclusiveItemId);
    }
}

// Scrolling.

Vec2 ShopPanel::GetScrollPosition() const {
    return Utils::WidgetUtils::GetScrollViewPosition(draggablePanel);
}

void ShopPanel::SetScrollPosition(std::optional<Vec2> position) {
    Utils::WidgetUtils::RestoreScrollViewPosition(draggablePanel, position);
}

void ShopPanel::ScrollToEntry(ShopItemDescription* item) {
    if (!isShown) {
        scrollEntryRequest = item;
        return;
    }
    const auto find = [&](const ShopItemDescription* wanted) {
        return std::ranges::find_if(shopItems, [&](const ShopItemDescription* listed) { return listed == wanted; });
    };
    auto place = find(item);
    // An item that is not listed itself, such as a higher level of a functional building, falls
    // back to the first of its levels. If that is not listed either, nothing scrolls.
    if (const auto functional = FunctionalItemInfo::Of(*item); functional && place == shopItems.end()) {
        place = find(functional->levels.front());
    }
    if (place != shopItems.end()) {
        gridScroller->ScrollToEntry(static_cast<int>(place - shopItems.begin()), GridScroller::Anchor::TOP_LEFT);
    }
}

void ShopPanel::ScrollToKeyItem() {
    const auto keyItem = std::ranges::find_if(shopItems, KeyItemIndicator::IsValidShopItemDescription);
    if (keyItem != shopItems.end()) {
        ScrollToEntry(*keyItem);
    }
}
