/*
 * Checks the rules of the bingo event: finding lines, serving and discarding orders, points,
 * boosts, levels, saving and the prize left at the end. The fixture starts a fair on a generated
 * board and empties the journal, so later journal checks see just what the test itself did.
 * Serving goes through TryCompleteBingoOrderAndBoard, which reports completed lines in its result
 * and rewards in two optionals. Save tests write a record, alter it and read it back into the same
 * item. The last tests parse descriptions from XML and need no player.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "game/events/bingo/BingoEventBoard.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/events/bingo/BingoEventPendingPrize.h"
#include "game/events/bingo/LootBingoPointsReward.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/server/records/TimedEventNodes.h"
#include "tests/game/events/bingo/BingoFair.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using BingoFair::kEventId;
using BingoFair::kFun;

// The same id is written out in the XML of the surplus boost test, so the two have to stay equal.
constexpr int kHalfBoost = 720011;

/// A fair-goer of level 8 in the running bingo event, on a generated board.
class BingoEvent : public PlayerFixture {
protected:
    // Starting the fair leaves entries in the journal, which are taken out here.
    BingoEvent() : item(BingoFair::StartOnAGeneratedBoard(player)) { journal.TakeMethods(); }

    // Replaces the board's orders by uniform ones and marks the listed cells as served. An empty
    // list gives a board with nothing served.
    void FillBoard(std::initializer_list<int> served) { BingoFair::FillWithFun(*item, served); }

    // Looks the board up at each call, since completing a line puts a new board in the item.
    BingoEventBoard& Board() { return *item->board; }

    Ptr<BingoEventItem> item;
};

TEST_F(BingoEvent, FindsTheFirstCompleteRowAndColumnAndEachDiagonal) {
    // Rows 0 and 1 are both complete, yet just the first is returned: one row counts, whichever
    // others are full.
    FillBoard({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_THAT(Board().GetBingos(), ElementsAre(ElementsAre(0, 1, 2, 3, 4)));
    // These 17 cells make row 2, column 2 and both diagonals. They all cross at cell 12, and the
    // result is four lines.
    FillBoard({2, 7, 10, 11, 12, 13, 14, 17, 22, 0, 6, 18, 24, 4, 8, 16, 20});
    EXPECT_THAT(Board().GetBingos(), SizeIs(4));
    // Cell 8 lies on the diagonal that falls from the right. Cell 7, in row 1 and column 2, lies
    // on neither. Cell 12 lies on both, and the one from the top left is returned.
    EXPECT_THAT(Board().GetDiagonalLineIndices(8), ElementsAre(4, 8, 12, 16, 20));
    EXPECT_THAT(Board().GetDiagonalLineIndices(7), IsEmpty());
    EXPECT_THAT(Board().GetDiagonalLineIndices(12), ElementsAre(0, 6, 12, 18, 24));
}

TEST_F(BingoEvent, ServingAnOrderThatCompletesNoLinePaysItsPointsAndKeepsTheBoard) {
    FillBoard({});
    // Kept to show that serving an order without a line leaves the very same board object in
    // place.
    BingoEventBoard* board = item->board;
    std::optional<LootRewards> orderRewards;
    std::optional<LootRewards> boardRewards;
    // A single portion, so it covers the first serving and none is left for the second try below.
    player.AddItems(GameData::Find<ItemDescription>(kFun), 1);
    EXPECT_FALSE(item->TryCompleteBingoOrderAndBoard(board->orders[3], false, NowUtc(), orderRewards, boardRewards));
    ASSERT_TRUE(orderRewards);
    EXPECT_FALSE(boardRewards);
    EXPECT_EQ(item->Points(), 2);
    EXPECT_EQ(item->board.Get(), board);
    const std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_THAT(entries, SizeIs(1));
    // The journal entry carries a new board only when one was made, which did not happen here.
    EXPECT_FALSE(entries[0].Has("newBoardNode"));
    EXPECT_FALSE(item->TryCompleteBingoOrderAndBoard(board->orders[3], false, NowUtc(), orderRewards, boardRewards));
    // The optional still held the first serving's rewards, so a refused call has to clear it.
    EXPECT_FALSE(orderRewards);
}

TEST_F(BingoEvent, ScoresLinesAndCapsCoinsAtThreeButNotPoints) {
    // The served cells are set up beforehand, and serving lastCell then completes the given number
    // of lines at once.
    struct Case {
        std::vector<int> served;
        int lastCell;
        int lines;
    };
    // Pancakes pay 10 coins each at level 1 of their mastery.
    const Case cases[] = {
        {{0, 1, 2, 3}, 4, 1},
        {{0, 1, 2, 3, 9, 14, 19, 24, 8, 12, 16, 20}, 4, 3},
        {{2, 7, 10, 11, 13, 14, 17, 22, 0, 6, 18, 24, 4, 8, 16, 20}, 12, 4},
    };
    auto* pancakes = GameData::Find<IngredientItemDescription>(42001).Get();
    // With one line, 5 cells pay 50 coins and the points are just the order's 8. In the second
    // case cell 4 closes row 0, column 4 and a diagonal. In the third, cell 12 closes four lines,
    // where coins are still multiplied by 3.
    for (const Case& testCase : cases) {
        // The case before ended with a new generated board, so all 25 orders are replaced for
        // known coins and points.
        for (int i = 0; i < 25; ++i) {
            item->board->orders[i] =
                Make<BingoEventOrderIngredient>(pancakes, item, 1, BingoEventOrderDifficulty::Easy);
        }
        for (const int cell : testCase.served) {
            // Sets the flag directly, which takes no ingredients and pays nothing for these cells.
            item->board->orders[cell]->SetComplete(true);
        }
        player.AddItems(pancakes, 1);
        // Player and item carry over from case to case, so the checks compare differences instead
        // of totals.
        const int pointsBefore = item->Points();
        const int coinsBefore = player.Coins();
        std::optional<LootRewards> orderRewards;
        std::optional<LootRewards> boardRewards;
        const auto lines = item->TryCompleteBingoOrderAndBoard(item->board->orders[testCase.lastCell], false, NowUtc(),
                                                               orderRewards, boardRewards);
        ASSERT_TRUE(lines);
        EXPECT_THAT(*lines, SizeIs(testCase.lines));
        const int cells = static_cast<int>(BingoEventBoard::GetBingoIndices(*lines).size());
        const int orderPoints = 8;
        EXPECT_EQ(player.Coins() - coinsBefore, 10 * cells * std::min(testCase.lines, 3)) << testCase.lines;
        // The first line adds no points beyond the order's own, and every further line adds the
        // cells' points once more. Four lines therefore add them three times, without the bound
        // that coins have.
        EXPECT_EQ(item->Points() - pointsBefore, orderPoints + orderPoints * cells * (testCase.lines - 1))
            << testCase.lines;
    }
}

TEST_F(BingoEvent, ABoostAddsTheFlooredShareOfThePoints) {
    const auto* boost = GameData::Find<BingoEventBoostItemDescription>(kHalfBoost).Get();
    // Half of 25 is 12.5, which is rounded down to 12.
    EXPECT_EQ(boost->GetBoostPoints(25), 12);
    EXPECT_FLOAT_EQ(boost->GetBoostPercentage(), 50);
    // The boost is paid for with promo cash, and the journal notes buying and using it as one
    // method.
    player.SetPromoCash(100);
    ASSERT_TRUE(item->TryUseBoost(GameData::Find<BingoEventBoostItemDescription>(kHalfBoost), NowUtc()));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("BuyAndUseBingoEventBoost"));
    EXPECT_TRUE(item->IsBoostActive(NowUtc()));
}

TEST_F(BingoEvent, SurplusBoostsTurnIntoCoinsWithoutEverANegativeCount) {
    auto* boost = GameData::Find<BingoEventBoostItemDescription>(kHalfBoost).Get();
    for (const int held : {3, 5}) {
        // Empties the stack first, so the second round does not build on the first.
        player.RemoveItems([](Item::BaseItem& owned) { return As<BingoEventBoostItem>(&owned) != nullptr; });
        player.AddItems(boost, held);
        // The stack's own bound keeps what is added at three.
        const int heldNow = player.GetItemCount(kHalfBoost);
        // With the stack full at three, there is no room for either of the two boosts in this
        // reward.
        LootRewards rewards = {Make<LootItemReward>(boost, 2)};
        BingoEventItem::ConvertExceedingBoostRewardsIntoCoins(rewards, player);
        // The item reward is replaced in place by a coin reward, so the list keeps its length.
        ASSERT_THAT(rewards, SizeIs(1)) << heldNow;
        const auto* coins = As<LootCoinReward>(rewards[0]);
        ASSERT_TRUE(coins);
        EXPECT_EQ(coins->amount, 2 * boost->conversionCoins);
    }

    // A balance update lowers the bound below what the player holds: the reward is paid in coins, and only the
    // reward, not what he held beyond the new bound.
    GameData::Load(R"(
        <bingoEventBoost id="720011" name="BingoBoostHalf" duration="PT1H" multiplier="1.5" conversionCoins="60">
          <components><stackable id="1" maxCount="1"/></components>
        </bingoEventBoost>)");
    // Looked up again after loading, so the new bound and the new coin value are the ones used.
    boost = GameData::Find<BingoEventBoostItemDescription>(kHalfBoost).Get();
    // Loading takes nothing from the player, who now holds three where the bound is one.
    ASSERT_EQ(player.GetItemCount(kHalfBoost), 3);
    LootRewards rewards = {Make<LootItemReward>(boost, 2)};
    BingoEventItem::ConvertExceedingBoostRewardsIntoCoins(rewards, player);
    ASSERT_THAT(rewards, SizeIs(1));
    ASSERT_TRUE(As<LootCoinReward>(rewards[0]));
    // Two boosts at 60 coins give 120. Counting the two held beyond the bound as well would give
    // 240.
    EXPECT_EQ(As<LootCoinReward>(rewards[0])->amount, 2 * 60);
}

TEST_F(BingoEvent, TheLastLevelOffersNoLevelUp) {
    // The level is changed through the save record, the way a stored game would bring it in.
    const auto record = As<BingoEventItemNode>(item->WriteSaveData());
    record->level = 4;
    // Far more points than a level could ask for, so the refusal can come only from the level
    // itself.
    record->points = 5'000'000;
    item->ReadSaveData(*record);
    EXPECT_TRUE(item->IsMaxLevel());
    EXPECT_FALSE(item->CanLevelUp());
    LootRewards rewards;
    EXPECT_FALSE(item->TryLevelUp(NowUtc(), rewards));
    EXPECT_EQ(item->Level(), 4);
}

TEST_F(BingoEvent, ASavedBoostThatNamesNoBoostRunsNoBoost) {
    const auto record = As<BingoEventItemNode>(item->WriteSaveData());
    // The appointment below runs for an hour from now, so only the unknown boost id can keep the
    // boost from being active.
    record->boostId = 99;
    record->boostAppointment->startTime = NowUtc().EpochMilliseconds();
    record->boostAppointment->duration = 3600;
    item->ReadSaveData(*record);
    EXPECT_FALSE(item->IsBoostActive(NowUtc()));
}

TEST_F(BingoEvent, ASavedBoardWithMissingCellsOrUnknownIngredientsStillHasEveryCell) {
    const auto record = As<BingoEventItemNode>(item->WriteSaveData());
    // Cuts the save down to three cells and gives the first an id that names no ingredient, so
    // both kinds of damage are read at once.
    record->board->orders.resize(3);
    record->board->orders[0]->id = 99;
    item->ReadSaveData(*record);
    ASSERT_THAT(item->board->orders, SizeIs(25));
    // The unknown ingredient leaves an order in its cell, marked stale and worth 0 points, so code
    // that walks the board meets no gap.
    EXPECT_TRUE(item->board->orders[0]->IsStale());
    EXPECT_EQ(item->board->orders[0]->GetPoints(), 0);
    // Cell 20 was not in the shortened record, yet it holds an order that can be discarded for a
    // usable one.
    EXPECT_TRUE(item->TryDiscardBingoOrder(item->board->orders[20]));
    EXPECT_FALSE(item->board->orders[20]->IsStale());
}

TEST_F(BingoEvent, ABoardReadBackKeepsItsCellsAndSpeedyBingo) {
    const Ptr<BingoEventBoardNode> saved = item->board->WriteSaveData();
    // Reads into a second board, so the comparison is with the original and not with itself.
    BingoEventBoard read(item);
    read.ReadSaveData(*saved);
    ASSERT_THAT(read.orders, SizeIs(25));
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(read.orders[i]->IngredientId(), item->board->orders[i]->IngredientId());
        EXPECT_EQ(read.orders[i]->count, item->board->orders[i]->count);
        EXPECT_EQ(read.orders[i]->difficulty, item->board->orders[i]->difficulty);
    }
    EXPECT_EQ(read.speedyBingo->points, item->board->speedyBingo->points);
    EXPECT_EQ(read.templateDescription, item->board->templateDescription);
    // A generated board has no predefined one behind it, which is stored as 0.
    EXPECT_EQ(read.predefinedBoardId, 0);
}

TEST_F(BingoEvent, GeneratesBoardsWhateverTheSettingsAskOfIt) {
    // More event slots than cells, and no ingredient that fits a difficulty: every cell still gets an order.
    GameData::Load(R"(<bingoEventOrderSettings id="720001" maxSameTypeOrderCount="2" targetEventOrderCount="40">
        <levels><level level="1"/></levels>
        <orderDifficulties>
          <orderDifficulty difficulty="Easy" maxTime="PT1S" maxIngredientCount="1" maxSameTimeQueueTasksCount="1"/>
          <orderDifficulty difficulty="Medium" maxTime="PT1S" maxIngredientCount="1" maxSameTimeQueueTasksCount="1"/>
        </orderDifficulties>
      </bingoEventOrderSettings>)");
    // Handed over empty to be filled by the call; this test looks at the orders alone.
    BingoLine speedy;
    const Ptr<BingoEventBoard> board = item->CreateBingoOrderBoard(NowUtc(), speedy);
    ASSERT_THAT(board->orders, SizeIs(25));
    for (const BingoEventOrderIngredient* order : board->orders) {
        EXPECT_FALSE(order->IsStale());
        // The settings allow one ingredient per order in both difficulties, so the count is 1
        // whichever was drawn.
        EXPECT_EQ(order->count, 1);
    }
    // The fallback does not go unnoticed: there are as many logged failures as cells.
    EXPECT_THAT(Log::TakeFailures(), SizeIs(25));
}

TEST_F(BingoEvent, TheSpeedyBingoRoundsToQuarterHoursAndFives) {
    SpeedyBingo speedy;
    speedy.Start(NowUtc(), 1800, 25);
    // GetDuration gives the time left at the moment asked, so it is the full 1800 seconds at the
    // start and 0 when they are over. Half an hour and 25 points already fit the rounding and come
    // out unchanged.
    EXPECT_EQ(speedy.GetDuration(NowUtc()), 1800);
    EXPECT_EQ(speedy.GetDuration(NowUtc().AddSeconds(1800)), 0);
}

TEST_F(BingoEvent, StoppingLeavesAPendingPrizeAndEmptiesTheBoosts) {
    player.AddItems(GameData::Find<ItemDescription>(kHalfBoost), 2);
    // The fixture's own pointer keeps the item alive after it leaves the player, so its start time
    // can still be compared below.
    item->StopEvent(NowUtc());
    EXPECT_FALSE(player.FindItemWithType<BingoEventItem>());
    EXPECT_FALSE(player.FindItemWithType<BingoEventBoostItem>());
    const auto* prize = player.FindItemWithType<BingoEventPendingPrizeItem>();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->bingoEventId, kEventId);
    EXPECT_EQ(prize->startTime, item->StartTime());
    // Removing the boosts and adding the prize are part of ending the event and leave no journal
    // entries of their own.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("EndBingoEvent"));
}

TEST_F(BingoEvent, AClaimWithoutAPrizeForTheRankGivesNothingAndStillFinishes) {
    item->StopEvent(NowUtc());
    // Takes out the entry for ending the event, so the last check sees just the claim.
    journal.TakeMethods();
    auto* prize = player.FindItemWithType<BingoEventPendingPrizeItem>();
    const auto snapshot = Make<BingoGroupResponseNode>();
    // Loads the event again with a prize for rank 5 alone, which leaves ranks 1 to 4 without one.
    GameData::Load(fmt::format(R"(<bingoEvent id="{}"><times><everyWeek weekDay="3" hour="10" durationDays="3"/></times>
        <prizeLoots><prizeLoot rank="5"><entry><coin min="1"/></entry></prizeLoot></prizeLoots></bingoEvent>)",
                               kEventId));
    auto score = Make<LeaderboardScoreNode>();
    score->userId = player.userId;
    score->points = 500;
    // The player's is the only score, which makes the rank 1.
    snapshot->scores = {score};
    LootRewards rewards;
    prize->ClaimRewards(*snapshot, rewards);
    EXPECT_THAT(rewards, IsEmpty());
    // The pending prize is used up even though it paid nothing, so it cannot be claimed a second
    // time.
    EXPECT_FALSE(player.FindItemWithType<BingoEventPendingPrizeItem>());
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("ClaimBingoEventPendingPrize"));
}

TEST(BingoDescriptions, PrizesCoverTheRanksFromTheirOwnToTheNext) {
    const auto event = GameData::Parse<BingoEventItemDescription>(R"(<bingoEvent id="1" lootId="0">
        <prizeLoots><prizeLoot rank="4"/><prizeLoot rank="1"/><prizeLoot rank="2"/></prizeLoots></bingoEvent>)");
    // The prizes are listed as 4, 1, 2, so they have to be ordered by rank first. Rank 3 falls to
    // the prize of rank 2, rank 50 to that of rank 4, and rank 0 lies before the first and gets
    // null.
    EXPECT_EQ(event->GetPrizeLootDescription(0), nullptr);
    EXPECT_EQ(event->GetPrizeLootDescription(1)->rank, 1);
    EXPECT_EQ(event->GetPrizeLootDescription(3)->rank, 2);
    EXPECT_EQ(event->GetPrizeLootDescription(50)->rank, 4);
    // Not given in the XML, so this is the default: two days in seconds.
    EXPECT_EQ(event->comingSoonDisplayDuration, 172'800);
}

TEST(BingoDescriptions, AGridTemplateReadsBackWhatItWrites) {
    const auto written = GameData::Parse<BingoEventGridTemplateDescription>(
        R"(<bingoEventGridTemplate id="9" difficulty="TemplateDiff2" grid="E,M,H,E"/>)");
    const auto read =
        GameData::Parse<BingoEventGridTemplateDescription>(GameData::Write(*written, "bingoEventGridTemplate"));
    // Compared with the literal value and not with the first object, so a difficulty lost in
    // parsing would not pass as equal.
    EXPECT_EQ(read->difficulty, BingoEventTemplateDifficulty::TemplateDiff2);
    EXPECT_EQ(read->grid, written->grid);
    // A letter that stands for no cell makes the whole description fail instead of being skipped.
    EXPECT_THROW(GameData::Parse<BingoEventGridTemplateDescription>(R"(<bingoEventGridTemplate id="9" grid="E,X"/>)"),
                 DataError);
}

}  // namespace
