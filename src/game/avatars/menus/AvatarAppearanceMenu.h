#pragma once

#include <optional>

#include "game/avatars/OutfitType.h"
#include "game/items/ItemCategory.h"
#include "game/ui/menus/MenuElement.h"

class AnalyticsEvent;
class AvatarCustomizePuppet;
class AvatarInfoPanel;
class AvatarItemDescription;
class AvatarItemsPanel;
class AvatarMenuTabs;
class AvatarPersonalityPanel;
class ViewedBadgedItemCache;

namespace Item {
class GameActorItem;
}

/// The base of the screens on which an avatar is dressed. Selecting an item only previews it: whether it is then put
/// on, paid for or journalled is up to the hooks.
class AvatarAppearanceMenu : public MenuElement {
public:
    void Show(Item::GameActorItem* actor, OutfitType displayOutfit, AvatarItemDescription* preselectedItem);

    Item::GameActorItem* GetGameActorItem() const { return gameActorItem; }
    AvatarCustomizePuppet* GetPuppet() const { return puppet; }
    AvatarItemsPanel* ItemsPanel() const { return avatarItemsPanel; }
    AvatarInfoPanel* InfoPanel() const { return avatarInfoPanel; }
    AvatarPersonalityPanel* PersonalityPanel() const { return avatarPersonalityPanel; }
    SceneObject* HeadCustomizePanel() const { return headCustomizePanel; }
    ViewedBadgedItemCache* GetViewedBadgedItemCache() const { return viewedBadgedItemCache; }

    OutfitType SelectedOutfit() const;
    /// The item on preview; may be null.
    AvatarItemDescription* SelectedAvatarItem() const { return selectedAvatarItem; }
    void SetSelectedAvatarItem(AvatarItemDescription* item);
    /// Both are about the selected outfit.
    bool IsItemEquipped(const AvatarItemDescription* item) const;
    bool CanEquipItem(AvatarItemDescription* item) const;
    void SetBodySize(int size);

    void SelectTabForCategory(ItemCategory category);
    void ShowAvatarItemsPanel(ItemCategory category, std::optional<OutfitType> outfit = {});
    void HideAvatarItemsPanel();

    virtual void OnOutfitChanged(OutfitType /*outfit*/) {}

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

protected:
    virtual void OnSelectedAvatarItem() {}
    virtual void OnSetBodySize() {}

    /// What every report about an item says of it and its wearer.
    void AddItemParams(AnalyticsEvent& event, const AvatarItemDescription& item) const;

private:
    Task Preselect(Ptr<AvatarItemDescription> item);

    Ref<AvatarItemsPanel> avatarItemsPanel;
    Ref<AvatarInfoPanel> avatarInfoPanel;
    Ref<AvatarPersonalityPanel> avatarPersonalityPanel;
    Ref<SceneObject> headCustomizePanel;
    Ref<AvatarCustomizePuppet> puppet;
    Ref<AvatarMenuTabs> outfitTabs;
    Ref<AvatarMenuTabs> categoryTabs;

    Ptr<Item::GameActorItem> gameActorItem;
    Ptr<ViewedBadgedItemCache> viewedBadgedItemCache;
    Ptr<AvatarItemDescription> selectedAvatarItem;
    bool hasSelected = false;
};
