#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/ui/menus/MenuElement.h"

class KeyItemIndicator;
class Label;
class Panel;
class ShopItemDescription;
class ShopItemEntryDebugOverlay;
class ViewedBadgedItemCache;
class Widget;

/// A cell's "new" and time-left labels. It also notes its items as seen once the cell has been wholly in view.
class ShopItemEntry : public MenuElement {
public:
    using Items = std::vector<Ptr<ShopItemDescription>>;

    /// The cache may be null. Call Refresh afterwards.
    void SetShopItemDescription(Items items, ViewedBadgedItemCache* cache);
    void SetShopItemDescription(ShopItemDescription* item, ViewedBadgedItemCache* cache);
    const Items& Descriptions() const { return descriptions; }

    virtual void Refresh();
    /// In its scroll view, or close to it.
    bool IsVisible() const;

    /// Writes the first item's level and dates over the cell.
    void ShowDebugOverlay();

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

private:
    std::optional<TimeSpan> FindTimeLeft() const;
    bool AreItemsNew() const;
    bool IsInView(bool fully, float margin) const;

    Ref<Widget> entryBackgroundWidget;
    Ref<SceneObject> backgroundNormal;
    Ref<SceneObject> backgroundTimeLimited;
    Ref<Label> timeLeftLabel;
    Ref<SceneObject> newLabel;
    Ref<KeyItemIndicator> canBuyItemIndicator;

    Items descriptions;
    Ptr<ViewedBadgedItemCache> viewedBadgedItemCache;
    Ptr<ShopItemEntryDebugOverlay> debugOverlay;
    mutable Ref<Panel> scrollPanel;
};
