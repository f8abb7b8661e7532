#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/templates/Template.h"
#include "game/items/ItemCategory.h"
#include "game/market/shop/badges/ViewedBadgedItemCache.h"
#include "game/market/shop/cells/BuildingShopEntry.h"
#include "game/world/rooms/RoomWallState.h"

class GridScroller;
class LayoutGrid;
class ScrollView;
class ShopItemDescription;
class VirtualShopEntry;

/// Lists the items of one category as a scrolling grid. Placeholders and cells exist only while it is shown.
class ShopPanel : public Component {
public:
    using Items = std::vector<Ptr<ShopItemDescription>>;

    /// Every item of its category and subcategory, listed or not.
    const Items& FilteredShopItemDescriptions();
    /// What is listed, in order.
    const Items& ShopItems() const { return shopItems; }
    int SortAndFilterShopItems();
    bool IsShown() const { return isShown; }

    void RefreshEntries();
    void RefreshEntry(ShopItemDescription* item);
    virtual SceneObject* CreateEntry(ShopItemDescription& item, SceneObject* parent);
    BuildingShopEntry* FindShopEntry(int itemId) const;
    /// Until the panel hides, no other item's cell can be touched.
    void SetExclusiveItemEntry(int itemId);

    /// A hidden panel does so when it is next shown.
    void ScrollToEntry(ShopItemDescription* item);
    /// For the coming showing; nothing for a panel that is shown.
    void SkipKeyItemScrollOnce() { findKeyItemOnEnable = isShown; }
    void ResetScrollPosition() { scrollPosition.reset(); }
    Vec2 GetScrollPosition() const;
    void SetScrollPosition(std::optional<Vec2> position);
    ScrollView* DraggablePanel() const { return draggablePanel; }

    /// The word is in lower case; an empty one filters nothing.
    void SetFilter(std::string filter, bool update);
    bool IsFiltered() const { return !currentFilter.empty(); }
    /// Counts the items that pass the filter, and marks the sub tabs that have any.
    virtual int MarkFilterMatches() { return SortAndFilterShopItems(); }

    void AddViewedItemId(int itemId) { viewedBadgedItemCache->AddViewedItemId(itemId); }
    bool CanAddViewedItemId(int itemId) const { return viewedBadgedItemCache->CanAddViewedItemId(itemId); }

    virtual void OnShopMenuClosed() {}

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

protected:
    virtual void OnShopPanelEnable() {}
    virtual void OnShopPanelDisable() {}
    virtual void CreateEntries();
    virtual SceneObject* CreateVirtualEntry(ShopItemDescription& item);
    virtual bool IsShopItemUnlocked(const ShopItemDescription& item) const;
    virtual bool IsShopItemVisible(const ShopItemDescription& item) const;
    /// The cell of an item that can be had.
    virtual const Template& UnlockedEntryFor(const ShopItemDescription& /*item*/) const { return unlockedEntry; }

    bool MatchesFilter(const ShopItemDescription& item) const;

    Ref<LayoutGrid> grid;

private:
    friend class ShopSubTabs;

    void Show();
    void ClearEntries();
    void ScrollToKeyItem();
    void ApplyExclusiveItem(BuildingShopEntry& entry) const;

    ItemCategory category = ItemCategory::None;
    ItemSubcategory subcategory = ItemSubcategory::Any;
    Ref<ScrollView> draggablePanel;
    Ref<GridScroller> gridScroller;
    Ref<SceneObject> noItemsMatchIcon;
    Template lockedEntry;
    Template unlockedEntry;
    Template virtualEntry;
    float panelOffset = 300;
    RoomWallState roomWallState = RoomWallState::Dynamic;

    Ptr<ViewedBadgedItemCache> viewedBadgedItemCache = Make<ViewedBadgedItemCache>();
    std::optional<Items> filteredShopItemDescriptions;
    Items shopItems;
    std::vector<Ref<VirtualShopEntry>> virtualShopEntries;
    std::string currentFilter;
    std::optional<Vec2> scrollPosition;
    Ptr<ShopItemDescription> scrollEntryRequest;
    std::optional<int> exclusiveItemId;
    bool findKeyItemOnEnable = true;
    bool started = false;
    bool isShown = false;
};
