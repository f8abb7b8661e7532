#pragma once

#include <initializer_list>

#include "game/events/bingo/BingoEventBoard.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "tests/support/GameDataFixture.h"

/// The running bingo fair that the bingo tests play in.
namespace BingoFair {

constexpr int kEventId = 720100;
constexpr int kFun = 41001;

/// The player, at level 8, takes part in the running fair on a generated board: the first predefined board is taken
/// out of the game data, so that the tests can set the board's cells.
inline Ptr<BingoEventItem> StartOnAGeneratedBoard(LocalPlayer& player) {
    player.SetLevel(GameData::Find<LevelDescription>(12008));
    GameData::Load(R"(<bingoEventPredefinedBoard id="720201"/>)");
    DescriptionDatabase::RemoveDescription(720201);
    const Ptr<BingoEventItem> item =
        As<BingoEventItem>(GameData::Find<BingoEventItemDescription>(kEventId)->CreateBingoEventItem());
    item->StartEvent(player, NowUtc());
    return item;
}

/// Each cell of the item's board asks for one unit of fun, worth 2 points; those named are served already.
inline void FillWithFun(BingoEventItem& item, std::initializer_list<int> served = {}) {
    auto* fun = GameData::Find<IngredientItemDescription>(kFun).Get();
    for (int i = 0; i < 25; ++i) {
        item.board->orders[i] = Make<BingoEventOrderIngredient>(fun, &item, 1, BingoEventOrderDifficulty::Easy);
    }
    for (const int cell : served) {
        item.board->orders[cell]->SetComplete(true);
    }
}

}  // namespace BingoFair
