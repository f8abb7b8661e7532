/*
 * Checks the bingo board panel, which draws its 25 cards into one texture and shows that picture
 * in their place. The fixture starts a fair, gives the manager its event item and builds the
 * panel, then runs a few frames so the first picture is done. Later changes follow one path: the
 * player's items or the board change, the panel reports that it is redrawing, and after some
 * frames the same texture holds the new drawing. Tests compare sums of pixels per cell to see
 * which cards changed.
 */
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"
#include "game/events/bingo/BingoEventBoard.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/events/bingo/menus/BingoEventBoardPanel.h"
#include "game/events/bingo/menus/BingoEventOrderMenus.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/levels/LevelDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "tests/game/events/bingo/BingoFair.h"
#include "tests/support/MenuFixture.h"

namespace {

using BingoFair::kFun;

/// Time for a redraw to reach its picture.
constexpr float kAFewFrames = 0.1f;

/// A fair-goer in the running bingo event, whose board shows in a board panel.
class BingoEventBoardPanelTest : public MenuFixture {
protected:
    // The item is handed to the manager before the panel is built, so the panel finds a running
    // event from the start.
    BingoEventBoardPanelTest() {
        item = BingoFair::StartOnAGeneratedBoard(player);
        BingoFair::FillWithFun(*item);
        manager = SceneObject::Create("Bingo")->Add<BingoEventManager>();
        manager->activeBingoEventItem = item;
        panel = Build(R"(<object name="Panel" from="UI/Bingo/BoardPanel"/>)").GetInChildren<BingoEventBoardPanel>();
        Run(kAFewFrames);
    }

    Ptr<BingoEventItem> item;
    BingoEventManager* manager = nullptr;
    BingoEventBoardPanel* panel = nullptr;
};

/// What the picture shows of one cell of the board: a sum of its pixels.
std::uint64_t CellInPicture(const Texture& picture, int cell) {
    // The grid's 5 cells fill the picture's width but for a few pixels at each side.
    constexpr int kSide = BingoEventBoardPanel::BAKE_TEXTURE_DIMENSION / 5;
    std::uint64_t sum = 0;
    // Cells count row by row: cell 7 lies in row 1, column 2, so its square starts at one kSide
    // down and two kSides across.
    for (int y = cell / 5 * kSide; y < (cell / 5 + 1) * kSide; ++y) {
        for (int x = cell % 5 * kSide; x < (cell % 5 + 1) * kSide; ++x) {
            const Pixel pixel = picture.Pixels().At(x, y);
            // The channels weigh differently, so a change of colour alters the sum even if the
            // total brightness stays. Positions do not enter it, so things moved within a cell go
            // unnoticed.
            sum += pixel.r + 3U * pixel.g + 7U * pixel.b + 11U * pixel.a;
        }
    }
    return sum;
}

TEST_F(BingoEventBoardPanelTest, ShowsEveryCardOfTheBoardInOnePictureOutOfReachOfTaps) {
    ASSERT_EQ(panel->OrderEntries().size(), 25u);
    // The entries keep the board's order, so entry 7 shows order 7.
    EXPECT_EQ(panel->OrderEntries()[7]->Order(), item->board->orders[7].Get());
    const Texture* picture = panel->BakeTexture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), BingoEventBoardPanel::BAKE_TEXTURE_DIMENSION);
    EXPECT_EQ(panel->Object()->FindChild("Picture")->Get<Picture>()->GetTexture(), picture);
    EXPECT_TRUE(IsShown("Panel/Picture"));
    // The cards stay in the scene on a layer of their own, from which the picture is drawn, and
    // are not seen directly.
    EXPECT_FALSE(IsShown("Panel/Grid/24")) << "the cards are in the picture";
    EXPECT_EQ(panel->OrderEntries()[24]->Object()->Layer(), Layers::Named(BingoEventBoardPanel::GRID_LAYER_NAME));
    // Samples the middle of three cells, 102 pixels apart: cell 12 is read at 2 * 102 + 51 = 255
    // both ways. Opaque cells beside a clear corner show that the cards were drawn and the
    // background was not filled.
    for (int cell : {0, 12, 24}) {
        EXPECT_EQ(picture->Pixels().At(cell % 5 * 102 + 51, cell / 5 * 102 + 51).a, 255) << cell;
    }
    EXPECT_EQ(picture->Pixels().At(0, 0).a, 0);
    // Inactive objects are included, since a collider on a hidden part could otherwise take taps
    // once it is shown.
    for (const BoxCollider* collider : panel->Object()->GetAllInChildren<BoxCollider>(Inactive::Include)) {
        EXPECT_FALSE(collider->IsEnabled());
    }
}

TEST_F(BingoEventBoardPanelTest, IsDrawnAgainOnlyWhenACardChanges) {
    // Lets any redraw still pending from the setup finish, so the checks below start from a panel
    // at rest.
    Run(kAFewFrames);
    EXPECT_FALSE(panel->IsRedrawing());
    player.AddCoins(50);
    EXPECT_FALSE(panel->IsRedrawing()) << "coins change no card";
    // One portion is enough to change every card, since none is used up until an order is served.
    Give(kFun, 1);
    EXPECT_TRUE(panel->IsRedrawing()) << "every card now has what it asks for";
    EXPECT_TRUE(IsShown("Panel/Picture")) << "the last picture stays up meanwhile";
    Run(kAFewFrames);
    EXPECT_FALSE(panel->IsRedrawing());
    EXPECT_TRUE(IsShown("Panel/Picture"));
}

TEST_F(BingoEventBoardPanelTest, FollowsAServedCardADiscardedOneAndANewBoard) {
    Give(kFun, 10);
    player.SetPromoCash(100);
    Run(kAFewFrames);
    // The pointer is kept to show later that redrawing reuses the texture instead of making a new
    // one.
    const Ptr<Texture> picture = panel->BakeTexture();
    const std::uint64_t servedBefore = CellInPicture(*picture, 0);
    const std::uint64_t discardedBefore = CellInPicture(*picture, 3);
    BingoEventOrderIngredient* first = item->board->orders[0];
    // Cell 24 is not touched by the first two changes, so its entry tells whether the cards were
    // rebuilt.
    const Ref<BingoEventOrderEntry> lastCard = panel->OrderEntries()[24];
    std::optional<LootRewards> rewards;
    std::optional<LootRewards> boardRewards;
    item->TryCompleteBingoOrderAndBoard(first, false, NowUtc(), rewards, boardRewards);
    EXPECT_TRUE(first->IsComplete());
    ASSERT_TRUE(panel->IsRedrawing());
    // The discard comes while the redraw for the served card is still pending, so both changes
    // have to reach the picture.
    ASSERT_TRUE(item->TryDiscardBingoOrder(item->board->orders[3]));
    // Checked before any frame runs: the entry takes the new order at once, and only the picture
    // lags behind.
    EXPECT_EQ(panel->OrderEntries()[3]->Order(), item->board->orders[3].Get())
        << "the discarded card shows its successor";
    // Parts made for the new order have to be on the grid layer already, before a frame could show
    // them.
    for (const Widget* part : panel->OrderEntries()[3]->Object()->GetAllInChildren<Widget>()) {
        EXPECT_EQ(part->Object()->Layer(), Layers::Named(BingoEventBoardPanel::GRID_LAYER_NAME))
            << part->Object()->Path() << ": the new order's icon never shows over the picture";
    }
    Run(kAFewFrames);
    EXPECT_EQ(panel->BakeTexture(), picture.Get());
    EXPECT_EQ(panel->OrderEntries()[24], lastCard) << "a change of one card draws the picture again, not the cards";
    EXPECT_NE(CellInPicture(*picture, 0), servedBefore) << "the served card shows its stamp";
    EXPECT_NE(CellInPicture(*picture, 3), discardedBefore);

    // Cells 5, 10, 15 and 20 complete the first column together with cell 0, served above. The
    // board is read anew on each turn, since the last serving replaces it.
    for (int cell = 5; cell < 25; cell += 5) {
        item->TryCompleteBingoOrderAndBoard(item->board->orders[cell], false, NowUtc(), rewards, boardRewards);
    }
    // The first column completed the board: the panel shows the new one, each card named by its place in it.
    ASSERT_EQ(panel->OrderEntries().size(), item->board->orders.size());
    EXPECT_EQ(panel->OrderEntries()[0]->Order(), item->board->orders[0].Get());
    EXPECT_FALSE(panel->OrderEntries()[0]->Order()->IsComplete());
    EXPECT_EQ(panel->OrderEntries()[12]->Object()->Name(), "12");
    // Taken before any frame runs, so the picture still shows the old board with its stamped first
    // card.
    const std::uint64_t served = CellInPicture(*picture, 0);
    Run(kAFewFrames);
    EXPECT_NE(CellInPicture(*picture, 0), served) << "the new board's first card waits to be served";
}

TEST_F(BingoEventBoardPanelTest, LetsItsPictureGoWhenHidden) {
    panel->Object()->SetActive(false);
    // Hiding drops the texture from the panel and from the picture widget at once, and showing the
    // panel again draws a new one.
    EXPECT_FALSE(panel->BakeTexture());
    EXPECT_FALSE(panel->Object()->FindChild("Picture")->Get<Picture>()->GetTexture());
    panel->Object()->SetActive(true);
    Run(kAFewFrames);
    EXPECT_TRUE(panel->BakeTexture());
}

}  // namespace
