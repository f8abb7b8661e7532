#pragma once

#include "game/market/shop/cells/UnlockedShopEntry.h"

class Label;

namespace Requirements {
class ItemCountBasedRequirement;
}

class UnlockedBuildingEntry : public UnlockedShopEntry {
public:
    /// Shows how many the player holds, of how many his level allows.
    static void ShowCount(Label& label, const Requirements::ItemCountBasedRequirement& limit);

    void SetShopItemDescription(ShopItemDescription* item) override;
    void OnItemDragStart() override;
    void OnItemDragEnd() override;

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> countLabel;
};

// The modes of these two see the release themselves.

class UnlockedTileEntry : public UnlockedShopEntry {
public:
    void OnItemDragStart() override;
    void OnItemDragEnd() override {}
};

class UnlockedWallpaperEntry : public UnlockedShopEntry {
public:
    void OnItemDragStart() override;
    void OnItemDragEnd() override {}
};
