#include "game/events/bingo/menus/BingoEventBoardPanel.h"

#include <fmt/format.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/events/bingo/BingoEventBoard.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/events/bingo/menus/BingoEventOrderMenus.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/ui/menus/MenuUtils.h"

void BingoEventBoardPanel::DeclareFields(Fields& fields) {
    fields.Add("orderEntryTemplate", orderEntryTemplate);
    fields.Add("boardGrid", boardGrid);
}

void BingoEventBoardPanel::OnEnabled() {
    const BingoEventManager* manager = BingoEventManager::Instance();
    BingoEventItem* item = manager ? manager->activeBingoEventItem.Get() : nullptr;
    if (!item) {
        return;
    }
    Unsubscribe();
    bingoEventItem = item;
    DisplayBoard(item->board);
    item->BoardCompletedEvent.Subscribe(this, &BingoEventBoardPanel::OnBoardCompleted);
    item->OrderCompletedEvent.Subscribe(this, &BingoEventBoardPanel::OnOrderCompleted);
    item->OrderReplacedEvent.Subscribe(this, &BingoEventBoardPanel::OnOrderReplaced);
    item->StoppedEvent.Subscribe(this, &BingoEventBoardPanel::Unsubscribe);
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->ItemAddedEvent.Subscribe(this, &BingoEventBoardPanel::OnPlayerItemChanged);
        player->ItemRemovedEvent.Subscribe(this, &BingoEventBoardPanel::OnPlayerItemChanged);
    }
}

void BingoEventBoardPanel::OnDisabled() {
    Unsubscribe();
}

void BingoEventBoardPanel::Unsubscribe() {
    if (bingoEventItem) {
        bingoEventItem->BoardCompletedEvent.UnsubscribeAll(this);
        bingoEventItem->OrderCompletedEvent.UnsubscribeAll(this);
        bingoEventItem->OrderReplacedEvent.UnsubscribeAll(this);
        bingoEventItem->StoppedEvent.UnsubscribeAll(this);
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->ItemAddedEvent.UnsubscribeAll(this);
        player->ItemRemovedEvent.UnsubscribeAll(this);
    }
}

void BingoEventBoardPanel::DisplayBoard(BingoEventBoard* board) {
    if (!boardGrid) {
        return;
    }
    MenuUtils::Clear(boardGrid->Object());
    bingoEventOrderEntries.clear();
    if (!board) {
        return;
    }
    boardGrid->SetMaxPerLine(board->BoardSize());
    // Each card is named by its place in the board being drawn: while a completed board is replaced, the item still
    // holds the old one, so the cells' own slots would name nothing.
    for (std::size_t i = 0; i < board->orders.size(); ++i) {
        SceneObject* card = MenuUtils::CreateFromTemplate(orderEntryTemplate, boardGrid->Object());
        card->SetName(fmt::format("{:02}", i));
        auto* entry = card->GetInChildren<BingoEventOrderEntry>(Inactive::Include);
        entry->SetBingoEventOrderEntry(board->orders[i]);
        for (BoxCollider* collider : card->GetAllInChildren<BoxCollider>(Inactive::Include)) {
            collider->SetEnabled(false);
        }
        bingoEventOrderEntries.push_back(entry);
    }
    boardGrid->Reposition();
}

BingoEventOrderEntry* BingoEventBoardPanel::EntryOf(const BingoEventOrderIngredient* order) const {
    for (const Ref<BingoEventOrderEntry>& entry : bingoEventOrderEntries) {
        if (entry && entry->Order() == order) {
            return entry;
        }
    }
    return nullptr;
}

void BingoEventBoardPanel::OnBoardCompleted(BingoEventBoard* /*oldBoard*/, BingoEventBoard* newBoard) {
    DisplayBoard(newBoard);
}

void BingoEventBoardPanel::OnOrderCompleted(BingoEventOrderIngredient* order,
                                            std::vector<Ptr<LootReward>>* /*rewards*/) {
    if (BingoEventOrderEntry* entry = EntryOf(order)) {
        entry->RefreshBackground();
    }
}

void BingoEventBoardPanel::OnOrderReplaced(BingoEventOrderIngredient* oldOrder, BingoEventOrderIngredient* newOrder) {
    if (BingoEventOrderEntry* entry = EntryOf(oldOrder)) {
        entry->SetBingoEventOrderEntry(newOrder);
    }
}

void BingoEventBoardPanel::OnPlayerItemChanged(Item::BaseItem* item, int /*count*/) {
    const auto* ingredient = item ? As<IngredientItemDescription>(item->description) : nullptr;
    if (!ingredient) {
        return;
    }
    for (const Ref<BingoEventOrderEntry>& entry : bingoEventOrderEntries) {
        if (entry && entry->Order() && entry->Order()->ingredientItemDescription == ingredient) {
            entry->RefreshBackground();
        }
    }
}
