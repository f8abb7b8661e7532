#pragma once

#include "game/ui/menus/MenuElement.h"

class InventoryEntry;
class Label;
class StickerInventoryEntry;

/// Asks before one unit of an entry is thrown away, and offers the market instead where that would take it.
class ItemDiscardConfirmMenu : public MenuElement {
public:
    static ItemDiscardConfirmMenu* Create(InventoryEntry* entry);

    void OnDiscardButtonClick();
    void OnSellButtonClick();

    void DeclareFields(Fields& fields) override;

private:
    void Show(InventoryEntry* entry);

    Ref<SceneObject> iconContainer;
    Ref<SceneObject> sellInMarketButton;
    Ref<InventoryEntry> inventoryEntry;
};

/// Asks before a sticker is traded in, and shows what it brings.
class StickerDiscardConfirmMenu : public MenuElement {
public:
    static StickerDiscardConfirmMenu* Create(StickerInventoryEntry* entry);

    void OnDiscardButtonClick();

    void DeclareFields(Fields& fields) override;

private:
    void Show(StickerInventoryEntry* entry);

    Ref<SceneObject> iconContainer;
    Ref<SceneObject> rewardIconContainer;
    Ref<Label> rewardLabel;
    Ref<StickerInventoryEntry> stickerInventoryEntry;
};

/// Explains stickers, and leads to where they are won.
class StickerInfoMenu : public MenuElement {
public:
    static StickerInfoMenu* Create();

    void OnPrizeTentButtonClick();

    void DeclareFields(Fields& fields) override;
};
