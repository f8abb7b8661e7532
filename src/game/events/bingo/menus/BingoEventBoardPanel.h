#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/items/BaseItem.h"

class BingoEventBoard;
class BingoEventItem;
class BingoEventOrderEntry;
class BingoEventOrderIngredient;
class LayoutGrid;
class LootReward;

/// A second, flat display of the running event's board: its cards, drawn once and redrawn when the board changes,
/// that take no taps. It draws the cards as widgets, which the interface keeps in one batch, in place of a picture
/// baked from them.
class BingoEventBoardPanel : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    const std::vector<Ref<BingoEventOrderEntry>>& OrderEntries() const { return bingoEventOrderEntries; }

private:
    void DisplayBoard(BingoEventBoard* board);
    BingoEventOrderEntry* EntryOf(const BingoEventOrderIngredient* order) const;
    void OnBoardCompleted(BingoEventBoard* oldBoard, BingoEventBoard* newBoard);
    void OnOrderCompleted(BingoEventOrderIngredient* order, std::vector<Ptr<LootReward>>* rewards);
    void OnOrderReplaced(BingoEventOrderIngredient* oldOrder, BingoEventOrderIngredient* newOrder);
    void OnPlayerItemChanged(Item::BaseItem* item, int count);
    void Unsubscribe();

    Template orderEntryTemplate;
    Ref<LayoutGrid> boardGrid;
    Ref<BingoEventItem> bingoEventItem;
    std::vector<Ref<BingoEventOrderEntry>> bingoEventOrderEntries;
};
