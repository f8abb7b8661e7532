#pragma once

#include "game/ui/menus/MenuElement.h"

class Label;
class LoadingBar;

namespace Item {
class IngredientItem;
class IngredientStorage;
class StickerComponent;
}  // namespace Item

/// One stack in an InventoryEntryHolder, from which single units can be discarded.
class InventoryEntry : public MenuElement {
public:
    virtual void SetItem(Item::IngredientItem* item);
    Item::IngredientItem* GetIngredientItem() const { return ingredientItem; }
    virtual bool CanDiscard() const;
    /// Asks first.
    virtual void OnDiscardClick();
    virtual void Discard();

    void DeclareFields(Fields& fields) override;

protected:
    /// Shows what is left, or leaves the holder when that is nothing.
    void OnDiscarded();

    Ptr<Item::IngredientItem> ingredientItem;

private:
    bool TryDiscard();
    void SendDiscardEvent() const;
    void RefreshCount();

    Ref<SceneObject> iconContainer;
    Ref<Label> countLabel;
    Ref<SceneObject> discardButton;
};

/// A stack of stickers, which are traded in for their discard loot.
class StickerInventoryEntry : public InventoryEntry {
public:
    /// Null for an item that is no sticker.
    Item::StickerComponent* GetStickerComponent() const;
    bool CanDiscard() const override;
    void OnDiscardClick() override;
    void Discard() override;
};

/// Shows how full a storage is.
class IngredientStorageProgressBar : public Component {
public:
    void SetIngredientStorage(Item::IngredientStorage* storage);
    Item::IngredientStorage* GetIngredientStorage() const { return ingredientStorage; }
    void RefreshCount(bool excludePendingItems);

    void DeclareFields(Fields& fields) override;

private:
    Ref<LoadingBar> countBar;
    Ref<Label> countLabel;

    Ptr<Item::IngredientStorage> ingredientStorage;
};

/// Puts "12/50" on the label, and that share on the bar. Without capacity, anything at all fills it.
void ShowStorageFill(int count, int capacity, Label& label, LoadingBar& bar);
