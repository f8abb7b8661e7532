/*
 * Declares a panel of colour swatches and the swatch itself. The panel owns the list and decides
 * which swatch is marked; a swatch holds one item and reports clicks to the panel above it.
 */
#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/avatars/OutfitType.h"
#include "game/ui/menus/MenuElement.h"

class AvatarAppearanceMenu;
class AvatarItemDescription;
class GridScroller;
class LayoutGrid;
class ScrollView;
class Sprite;

namespace Item {
class GameActorItem;
}

/// One swatch of the colour panel around it.
class AvatarItemColorEntry : public MenuElement {
public:
    AvatarItemDescription* GetItem() const { return avatarItemDescription; }
    void SetItem(AvatarItemDescription* item);
    // Read from the marker object itself, so there is no separate flag to keep in step.
    bool IsSelected() const;
    void SetSelected(bool selected);

    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> selectedBg;
    Ref<Sprite> colorSprite;
    Ref<SceneObject> newIndicator;
    Ptr<AvatarItemDescription> avatarItemDescription;
};

/// Offers some items by their colours alone: the variants of a garment, or all skins.
class AvatarItemColorPanel : public MenuElement {
public:
    using Items = std::vector<Ptr<AvatarItemDescription>>;

    void ShowItemDescriptions(Items items);
    void Hide() { SetActive(false); }
    void OnEntrySelected(AvatarItemColorEntry* entry);
    // Goes back to the worn colour after a preview. Does nothing if no swatch holds a worn item.
    void SelectEquippedEntry();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    AvatarAppearanceMenu& Menu() const;
    void Rebuild();
    void DestroyEntries();
    /// Null for an item that can be neither worn nor bought.
    AvatarItemColorEntry* CreateEntry(AvatarItemDescription* item, const std::string& name);
    Template ChooseTemplate(AvatarItemDescription* item) const;
    void ScrollTo(int index);
    void OnItemEquipped(AvatarItemDescription* item, const Items& replaced, OutfitType outfit);

    Template entryPrefab;
    Template equippedEntryPrefab;
    Template purchaseEntryPrefab;
    Template lockedEntryPrefab;
    Ref<ScrollView> scrollView;
    Ref<GridScroller> gridScroller;
    Ref<LayoutGrid> grid;

    // May be shorter than itemDescriptions, because items without a template get no swatch.
    std::vector<Ref<AvatarItemColorEntry>> entries;
    Items itemDescriptions;
    // The actor subscribed to in OnEnabled. It is kept so that OnDisabled unsubscribes from the
    // same one, even if the menu has changed actors since.
    Ptr<Item::GameActorItem> watchedActor;
};
