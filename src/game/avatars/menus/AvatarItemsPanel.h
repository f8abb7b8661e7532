#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/avatars/OutfitType.h"
#include "game/items/ItemCategory.h"
#include "game/ui/menus/MenuElement.h"

class AvatarAppearanceContainer;
class AvatarAppearanceMenu;
class AvatarItemColorPanel;
class AvatarItemDescription;
class GridScroller;
class LayoutGrid;
class ScrollView;
class ViewedBadgedItemCache;

namespace Item {
class GameActorItem;
}

/// Lists the items of one category and outfit. Those that share a name are colours of one garment, and share a cell.
class AvatarItemsPanel : public MenuElement {
public:
    using Items = std::vector<Ptr<AvatarItemDescription>>;

    void Show(Item::GameActorItem* actor, ItemCategory shownCategory, OutfitType shownOutfit);
    /// That item's category, with the item listed and selected even if it is not on sale.
    void Show(Item::GameActorItem* actor, OutfitType shownOutfit, AvatarItemDescription* preselectedItem);

    virtual bool IsItemVisible(const AvatarItemDescription& item, const Item::GameActorItem& actor,
                               ItemCategory inCategory, OutfitType inOutfit) const;
    /// Both are about the panel's outfit.
    bool IsItemEquipped(const AvatarItemDescription* item) const;
    bool CanEquipItem(AvatarItemDescription* item) const;

    void OnEntrySelected(AvatarAppearanceContainer* entry);
    /// Ends a preview.
    void SelectEquippedEntry();
    void ScrollToItem(const AvatarItemDescription* item);
    /// Puts a new cell in its place.
    void RefreshEntry(AvatarAppearanceContainer* entry);
    /// Null when no cell holds the item.
    AvatarAppearanceContainer* FindEntry(const AvatarItemDescription* item) const;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    AvatarAppearanceMenu& Menu() const;
    void Rebuild();
    void DestroyEntries();
    std::vector<Items> ListGarments() const;
    AvatarAppearanceContainer* CreateEntry(const Items& variants, const std::string& name);
    const Template& ChooseTemplate(const Items& variants) const;
    bool IsAnyEquipped(const Items& variants) const;
    /// Previews the entry's item and offers its colours; null for none.
    void Preview(const AvatarAppearanceContainer* entry);
    void MarkSelectedEntries();
    void OnItemEquipped(AvatarItemDescription* item, const Items& replaced, OutfitType wornIn);

    Template equippedEntryPrefab;
    Template selectEntryPrefab;
    Template buyEntryPrefab;
    Template lockedEntryPrefab;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> scrollView;
    Ref<GridScroller> gridScroller;
    Ref<AvatarItemColorPanel> colorPanel;

    Ptr<Item::GameActorItem> gameActorItem;
    ItemCategory category = ItemCategory::None;
    OutfitType outfit = OutfitType::Casual;
    Ptr<AvatarItemDescription> preselectedItemDescription;
    std::vector<Ref<AvatarAppearanceContainer>> entries;
    Ptr<ViewedBadgedItemCache> viewedBadgedItemCache;
};
