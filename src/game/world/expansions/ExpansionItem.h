#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/BaseItem.h"
#include "game/world/editing/TileGrid.h"

class ExpansionDescription;

/// The floor tiles of an expansion in one layout.
class ExpansionItemLayout : public Managed {
public:
    int layoutId = 0;
    TileGrid tileGrid;
};

/// A piece of land, with the tiles that are laid on it in each layout.
class ExpansionItem : public Item::BaseItem {
public:
    using Items = std::vector<Ptr<Item::BaseItem>>;

    explicit ExpansionItem(ExpansionDescription* description);

    ExpansionDescription& GetExpansionDescription() const;

    const std::vector<Ptr<ExpansionItemLayout>>& Layouts() const { return layouts; }
    /// Null when there is none.
    ExpansionItemLayout* GetLayout(int layoutId) const;
    ExpansionItemLayout& GetOrCreateLayout(int layoutId);
    bool RemoveLayout(int layoutId);

    /// Journals nothing.
    void SetTileData(int layoutId, const std::vector<int>& tileIds);
    /// Journals the tiles, unless they are the stored ones; then it is false.
    bool TrySaveTiles(int layoutId, const std::vector<int>& tileIds);
    std::string EncodeTileIds(int layoutId) const;
    void DecodeTileIds(int layoutId, std::string_view text);

    /// Both are made once, so what stands on the land for sale is the very thing that the player gets. They are empty
    /// once the land is his.
    const Items& ContainedItemsToAdd();
    const Items& ContainedItemsToRemove();
    void RemoveAllContainedItems();

    void OnAddedToPlayer(LocalPlayer& player) override;

protected:
    using BaseItem::ReadSaveDataImpl;
    using BaseItem::WriteSaveDataImpl;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    std::vector<Ptr<ExpansionItemLayout>> layouts;
    std::optional<Items> containedItemsToAdd;
    std::optional<Items> containedItemsToRemove;
};
