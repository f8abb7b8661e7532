#include "game/events/bingo/menus/BingoEventBoardPanel.h"

#include <stdexcept>

#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Picture.h"
#include "game/events/bingo/BingoEventBoard.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/events/bingo/menus/BingoEventOrderMenus.h"
#include "game/events/bingo/menus/BingoMenuUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/ui/menus/MenuUtils.h"

void BingoEventBoardPanel::DeclareFields(Fields& fields) {
    fields.Add("orderEntryTemplate", orderEntryTemplate);
    fields.Add("boardGrid", boardGrid);
    fields.Add("bakeCamera", bakeCamera);
    fields.Add("picture", picture);
}

void BingoEventBoardPanel::OnEnabled() {
    BingoEventItem* item = BingoMenuUtils::ActiveItem();
    if (!item) {
        return;
    }
    Unsubscribe();
    bingoEventItem = item;
    StartRedraw(item->board, true);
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
    if (!bingoEventItem) {
        return;
    }
    Unsubscribe();
    bingoEventItem = nullptr;
    if (picture) {
        picture->SetTexture(nullptr);
    }
    bakeTexture = nullptr;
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

void BingoEventBoardPanel::StartRedraw(BingoEventBoard* board, bool isFull) {
    displayBoardCoroutine.Stop();
    displayBoardCoroutine = StartTask(DisplayBoard(board, isFull));
}

void BingoEventBoardPanel::RedrawUnlessRunning() {
    if (!displayBoardCoroutine.IsRunning() && bingoEventItem) {
        StartRedraw(bingoEventItem->board, false);
    }
}

void BingoEventBoardPanel::PutCardsOnTheirLayer() {
    // Once there is a picture, the cards are seen only by the bake camera; before it, they stand in for it.
    if (boardGrid) {
        boardGrid->Object()->SetLayerOfTree(bakeTexture ? Layers::Named(GRID_LAYER_NAME)
                                                        : MainController::GetUILayer());
    }
}

Task BingoEventBoardPanel::DisplayBoard(Ptr<BingoEventBoard> board, bool isFull) {
    if (!boardGrid || !picture || !bakeCamera) {
        co_return;
    }
    // Until the first picture is ready the cards show themselves; after it, the last picture stays up while the next
    // one is drawn, so that a change does not make the board blink.
    MenuUtils::SetActive(picture->Object(), bakeTexture != nullptr);
    MenuUtils::SetActive(boardGrid->Object(), true);
    if (isFull) {
        FillGrid(board);
    }
    PutCardsOnTheirLayer();
    if (cannotBake) {
        co_return;
    }
    co_await NextFrame();
    co_await EndOfFrame();
    // A menu that pops or fades in would leave the board small or pale in the picture for good.
    while (!IsSettled()) {
        co_await NextFrame();
        co_await EndOfFrame();
    }
    Bake();
}

void BingoEventBoardPanel::FillGrid(const BingoEventBoard* board) {
    MenuUtils::Clear(boardGrid->Object());
    bingoEventOrderEntries.clear();
    if (!board) {
        return;
    }
    boardGrid->SetMaxPerLine(board->BoardSize());
    // Each card is named by its place in the board being drawn: while a completed board is replaced, the item still
    // holds the old one, so the cells' own slots would name nothing.
    for (std::size_t i = 0; i < board->orders.size(); ++i) {
        BingoEventOrderEntry* entry = BingoMenuUtils::CreateOrderCard(orderEntryTemplate, boardGrid->Object(),
                                                                      board->orders[i], static_cast<int>(i));
        for (BoxCollider* collider : entry->Object()->GetAllInChildren<BoxCollider>(Inactive::Include)) {
            collider->SetEnabled(false);
        }
        bingoEventOrderEntries.push_back(entry);
    }
    boardGrid->Reposition();
}

bool BingoEventBoardPanel::IsSettled() const {
    for (const SceneObject* object = boardGrid->Object(); object; object = object->Parent()) {
        if (Tweens::IsTweening(object)) {
            return false;
        }
    }
    return true;
}

void BingoEventBoardPanel::Bake() {
    if (!bakeTexture) {
        bakeTexture = Make<Texture>(BAKE_TEXTURE_DIMENSION, BAKE_TEXTURE_DIMENSION, TextureOptions{.mipmaps = true});
    }
    // Drawn after this frame's picture of the screen: the next one shows the new picture in the cards' place.
    PutCardsOnTheirLayer();
    try {
        Pictures::Bake(*bakeCamera, *bakeTexture);
    } catch (const std::runtime_error& error) {
        // Without a picture the cards themselves stand in for it, on the interface's own layer.
        Log::Warning("The bingo board cannot be drawn into a picture: {}", error.what());
        cannotBake = true;
        bakeTexture = nullptr;
        PutCardsOnTheirLayer();
        MenuUtils::SetActive(picture->Object(), false);
        return;
    }
    MenuUtils::SetActive(boardGrid->Object(), false);
    picture->SetTexture(bakeTexture);
    MenuUtils::SetActive(picture->Object(), true);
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
    if (newBoard) {
        StartRedraw(newBoard, true);
    }
}

void BingoEventBoardPanel::OnOrderCompleted(BingoEventOrderIngredient* order,
                                            std::vector<Ptr<LootReward>>* /*rewards*/) {
    if (BingoEventOrderEntry* entry = EntryOf(order)) {
        entry->RefreshBackground();
    }
    RedrawUnlessRunning();
}

void BingoEventBoardPanel::OnOrderReplaced(BingoEventOrderIngredient* oldOrder, BingoEventOrderIngredient* newOrder) {
    if (BingoEventOrderEntry* entry = EntryOf(oldOrder)) {
        entry->SetBingoEventOrderEntry(newOrder);
    }
    RedrawUnlessRunning();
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
    RedrawUnlessRunning();
}
