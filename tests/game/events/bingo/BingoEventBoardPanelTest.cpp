#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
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
#include "tests/support/MenuFixture.h"

namespace {

constexpr int kEventId = 720100;
constexpr int kFun = 41001;

/// A fair-goer in the running bingo event, whose board shows in a board panel.
class BingoEventBoardPanelTest : public MenuFixture {
protected:
    BingoEventBoardPanelTest() {
        player.SetLevel(GameData::Find<LevelDescription>(12008));
        GameData::Load(R"(<bingoEventPredefinedBoard id="720201"/>)");
        DescriptionDatabase::RemoveDescription(720201);
        item = As<BingoEventItem>(GameData::Find<BingoEventItemDescription>(kEventId)->CreateBingoEventItem());
        item->StartEvent(player, NowUtc());
        auto* fun = GameData::Find<IngredientItemDescription>(kFun).Get();
        for (int i = 0; i < 25; ++i) {
            item->board->orders[i] = Make<BingoEventOrderIngredient>(fun, item, 1, BingoEventOrderDifficulty::Easy);
        }
        manager = SceneObject::Create("Bingo")->Add<BingoEventManager>();
        manager->activeBingoEventItem = item;
        panel = Build(R"(<object name="Panel" from="UI/Bingo/BoardPanel"/>)").GetInChildren<BingoEventBoardPanel>();
        Run();
    }

    Ptr<BingoEventItem> item;
    BingoEventManager* manager = nullptr;
    BingoEventBoardPanel* panel = nullptr;
};

TEST_F(BingoEventBoardPanelTest, ShowsEveryCardOfTheBoardOutOfReachOfTaps) {
    ASSERT_EQ(panel->OrderEntries().size(), 25u);
    EXPECT_EQ(panel->OrderEntries()[7]->Order(), item->board->orders[7].Get());
    EXPECT_TRUE(IsShown("Panel/Grid/24"));
    for (const BoxCollider* collider : panel->Object()->GetAllInChildren<BoxCollider>(Inactive::Include)) {
        EXPECT_FALSE(collider->IsEnabled());
    }
}

TEST_F(BingoEventBoardPanelTest, FollowsAServedCardADiscardedOneAndANewBoard) {
    Give(kFun, 10);
    player.SetPromoCash(100);
    BingoEventOrderIngredient* first = item->board->orders[0];
    ASSERT_TRUE(item->TryDiscardBingoOrder(item->board->orders[3]));
    EXPECT_EQ(panel->OrderEntries()[3]->Order(), item->board->orders[3].Get())
        << "the discarded card shows its successor";

    std::optional<LootRewards> rewards;
    std::optional<LootRewards> boardRewards;
    item->TryCompleteBingoOrderAndBoard(first, false, NowUtc(), rewards, boardRewards);
    EXPECT_TRUE(first->IsComplete());
    for (int cell = 5; cell < 25; cell += 5) {
        item->TryCompleteBingoOrderAndBoard(item->board->orders[cell], false, NowUtc(), rewards, boardRewards);
    }
    // The first column completed the board: the panel shows the new one, each card named by its place in it.
    ASSERT_EQ(panel->OrderEntries().size(), item->board->orders.size());
    EXPECT_EQ(panel->OrderEntries()[0]->Order(), item->board->orders[0].Get());
    EXPECT_FALSE(panel->OrderEntries()[0]->Order()->IsComplete());
    EXPECT_EQ(panel->OrderEntries()[12]->Object()->Name(), "12");
}

}  // namespace
