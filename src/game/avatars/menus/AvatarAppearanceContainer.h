#pragma once

#include <vector>

#include "game/ui/menus/MenuElement.h"

class AvatarItemDescription;
class AvatarItemsPanel;
class Label;
class ShopItemEntry;
class ViewedBadgedItemCache;

/// One cell of the items panel: a garment in all its colours. It builds its figure only once it comes into view.
class AvatarAppearanceContainer : public MenuElement {
public:
    using Items = std::vector<Ptr<AvatarItemDescription>>;

    void SetItems(Items variants, AvatarItemsPanel* panel, ViewedBadgedItemCache* cache);
    const Items& AvatarItemDescriptions() const { return avatarItemDescriptions; }
    /// The variant that stands for them all.
    AvatarItemDescription* DefaultAvatarItemDescription() const { return defaultAvatarItemDescription; }
    bool Contains(const AvatarItemDescription* item) const;

    void SetSelected(bool selected);
    void SetVisible(bool visible);
    virtual bool IsValid() const { return true; }

    void OnClick();
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

protected:
    virtual void RefreshEntrySpecific() {}

private:
    AvatarItemDescription* ChooseDefaultVariant() const;
    Task RefreshOnceVisible();
    void Refresh();
    void RefreshLockLabel();

    Ref<SceneObject> content;
    Ref<SceneObject> puppetIconContainer;
    Ref<SceneObject> colorOptionIcon;
    Ref<SceneObject> selectedBg;
    Ref<Label> lockLabel;

    Ref<ShopItemEntry> shopItemEntry;
    Ref<AvatarItemsPanel> avatarItemsPanel;
    Items avatarItemDescriptions;
    Ptr<AvatarItemDescription> defaultAvatarItemDescription;
    bool isStarted = false;
};
