#pragma once

#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/items/BaseItem.h"

class BingoEventBoard;
class BingoEventItem;
class BingoEventOrderEntry;
class BingoEventOrderIngredient;
class Camera;
class LayoutGrid;
class LootReward;
class Picture;
class Texture;

/// A second, flat display of the running event's board, out of reach of taps: its cards are laid out on a layer that
/// only the bake camera sees, drawn once into a picture, and drawn again only when a card changes or a new board
/// comes. Until the first picture is ready the cards show themselves, as they do where no picture can be drawn at
/// all; a later redraw keeps the last picture up meanwhile.
class BingoEventBoardPanel : public Component {
public:
    static constexpr int BAKE_TEXTURE_DIMENSION = 512;
    static constexpr const char* GRID_LAYER_NAME = "PerspectiveUILayer";

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    const std::vector<Ref<BingoEventOrderEntry>>& OrderEntries() const { return bingoEventOrderEntries; }
    /// Null until the first picture is drawn.
    Texture* BakeTexture() const { return bakeTexture.Get(); }
    bool IsRedrawing() const { return displayBoardCoroutine.IsRunning(); }

private:
    Task DisplayBoard(Ptr<BingoEventBoard> board, bool isFull);
    void StartRedraw(BingoEventBoard* board, bool isFull);
    void RedrawUnlessRunning();
    void PutCardsOnTheirLayer();
    void FillGrid(const BingoEventBoard* board);
    bool IsSettled() const;
    void Bake();
    BingoEventOrderEntry* EntryOf(const BingoEventOrderIngredient* order) const;
    void OnBoardCompleted(BingoEventBoard* oldBoard, BingoEventBoard* newBoard);
    void OnOrderCompleted(BingoEventOrderIngredient* order, std::vector<Ptr<LootReward>>* rewards);
    void OnOrderReplaced(BingoEventOrderIngredient* oldOrder, BingoEventOrderIngredient* newOrder);
    void OnPlayerItemChanged(Item::BaseItem* item, int count);
    void Unsubscribe();

    Template orderEntryTemplate;
    Ref<LayoutGrid> boardGrid;
    Ref<Camera> bakeCamera;
    Ref<Picture> picture;
    Ptr<Texture> bakeTexture;
    Ref<BingoEventItem> bingoEventItem;
    std::vector<Ref<BingoEventOrderEntry>> bingoEventOrderEntries;
    TaskHandle displayBoardCoroutine;
    /// Once the graphics driver has refused a picture, the cards stay on show.
    bool cannotBake = false;
};
