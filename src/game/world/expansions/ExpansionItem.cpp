/*
 * Stores the floor tiles of a plot for each layout, and holds the items that come with the land
 * until the player has it. The contained items are created from the description on first request
 * and then kept, so the area for sale and the later owner see the same ones. OnAddedToPlayer()
 * hands them over and empties both lists. Only the layouts are written to and read from the save
 * data.
 */
#include "game/world/expansions/ExpansionItem.h"

#include <algorithm>

#include "game/items/LocalPlayer.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/WorldNodes.h"
#include "game/world/expansions/ExpansionDescription.h"

ExpansionItem::ExpansionItem(ExpansionDescription* description) : BaseItem(description) {}

// The cast relies on the constructor, which accepts no other kind of description.
ExpansionDescription& ExpansionItem::GetExpansionDescription() const {
    return static_cast<ExpansionDescription&>(*description);
}

ExpansionItemLayout* ExpansionItem::GetLayout(int layoutId) const {
    const auto found = std::ranges::find(layouts, layoutId, &ExpansionItemLayout::layoutId);
    return found == layouts.end() ? nullptr : found->Get();
}

// Layouts are held by pointer, so the reference stays good when further layouts are added, until
// this one is removed.
ExpansionItemLayout& ExpansionItem::GetOrCreateLayout(int layoutId) {
    if (ExpansionItemLayout* layout = GetLayout(layoutId)) {
        return *layout;
    }
    layouts.push_back(Make<ExpansionItemLayout>());
    layouts.back()->layoutId = layoutId;
    return *layouts.back();
}

bool ExpansionItem::RemoveLayout(int layoutId) {
    return std::erase_if(layouts, [=](const ExpansionItemLayout* layout) { return layout->layoutId == layoutId; }) > 0;
}

void ExpansionItem::SetTileData(int layoutId, const std::vector<int>& tileIds) {
    GetOrCreateLayout(layoutId).tileGrid.SetTileIds(tileIds);
}

bool ExpansionItem::TrySaveTiles(int layoutId, const std::vector<int>& tileIds) {
    // Compared before SetTileData(), after which the two would always be equal. A layout not seen
    // before is created here, even if the answer is then false.
    if (GetOrCreateLayout(layoutId).tileGrid.IsTileDataEqual(tileIds)) {
        return false;
    }
    ValidationManager::Instance()->SaveTileGrid(Uid(), tileIds, layoutId);
    SetTileData(layoutId, tileIds);
    return true;
}

// Unlike decoding, this creates no layout; a missing one gives an empty text.
std::string ExpansionItem::EncodeTileIds(int layoutId) const {
    const ExpansionItemLayout* layout = GetLayout(layoutId);
    return layout ? layout->tileGrid.EncodeTileIds() : "";
}

void ExpansionItem::DecodeTileIds(int layoutId, std::string_view text) {
    GetOrCreateLayout(layoutId).tileGrid.DecodeTileIds(text);
}

const ExpansionItem::Items& ExpansionItem::ContainedItemsToAdd() {
    // No value means not created yet, while an empty list means that nothing is left. Only the
    // first leads to creation.
    if (!containedItemsToAdd) {
        containedItemsToAdd = GetExpansionDescription().CreateContainedItemsToAdd();
    }
    return *containedItemsToAdd;
}

const ExpansionItem::Items& ExpansionItem::ContainedItemsToRemove() {
    if (!containedItemsToRemove) {
        containedItemsToRemove = GetExpansionDescription().CreateContainedItemsToRemove();
    }
    return *containedItemsToRemove;
}

void ExpansionItem::RemoveAllContainedItems() {
    // Emplacing empty lists, not resetting them, keeps the getters from creating the items again.
    containedItemsToAdd.emplace();
    containedItemsToRemove.emplace();
}

void ExpansionItem::OnAddedToPlayer(LocalPlayer& player) {
    BaseItem::OnAddedToPlayer(player);
    // A copy, so the loop does not depend on the member while AddItem() runs. If nobody asked for
    // the items before, they are created now.
    const Items gifts = ContainedItemsToAdd();
    for (Item::BaseItem* gift : gifts) {
        player.AddItem(gift);
    }
    RemoveAllContainedItems();
}

Ptr<ItemNode> ExpansionItem::WriteSaveDataImpl() {
    const Ptr<ExpansionItemNode> record = Make<ExpansionItemNode>();
    for (const ExpansionItemLayout* layout : layouts) {
        const Ptr<ExpansionItemLayoutNode> entry = Make<ExpansionItemLayoutNode>();
        entry->id = layout->layoutId;
        entry->tileGrid = layout->tileGrid.WriteSaveData();
        record->layouts.push_back(entry);
    }
    return record;
}

// Replaces all layouts, and leaves none if the record is of another kind. Of two entries with the
// same id the first wins, and null entries are skipped.
void ExpansionItem::ReadSaveDataImpl(const ItemNode& record) {
    layouts.clear();
    const auto* saved = As<ExpansionItemNode>(&record);
    if (!saved) {
        return;
    }
    for (const ExpansionItemLayoutNode* entry : saved->layouts) {
        if (entry && !GetLayout(entry->id)) {
            GetOrCreateLayout(entry->id).tileGrid.ReadSaveData(entry->tileGrid);
        }
    }
}
