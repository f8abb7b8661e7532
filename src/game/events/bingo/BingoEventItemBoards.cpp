// Serving the board's cards, completing boards, the triple bingo and discarding a card.
#include "game/events/bingo/BingoEventItem.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/base/DataError.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/bingo/BingoEventBoard.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/events/bingo/LootBingoPointsReward.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/TimedEventNodes.h"

namespace {

ValidationManager& Journal() {
    return *ValidationManager::Instance();
}

}  // namespace

// Serves one card, then checks whether that finished a line, and journals both as one command. An
// order that isn't on the current board is refused before anything is paid.
std::optional<BingoLines> BingoEventItem::TryCompleteBingoOrderAndBoard(BingoEventOrderIngredient* order, bool withCash,
                                                                        DateTime now,
                                                                        std::optional<LootRewards>& orderRewards,
                                                                        std::optional<LootRewards>& boardRewards) {
    orderRewards.reset();
    boardRewards.reset();
    // Taken before serving, because a finished line replaces the board and the order could no
    // longer be found on it.
    const int orderId = board ? board->IndexOf(order) : -1;
    if (orderId < 0) {
        return std::nullopt;
    }
    LootRewards rewards;
    if (!TryCompleteBingoOrder(order, withCash, now, rewards)) {
        return std::nullopt;
    }
    orderRewards = std::move(rewards);
    // CompleteBoard fills and sends this event. If no line is finished, it is dropped unsent.
    std::optional<ZarvoAnalyticsEvent> cardEvent;
    if (board->templateDescription) {
        cardEvent.emplace(AnalyticsEventName::bingoCardCompleted, &Player());
    }
    BingoLine speedyBingoIndices;
    const std::optional<BingoLines> bingos =
        TryCompleteBoard(now, boardRewards, speedyBingoIndices, cardEvent ? &*cardEvent : nullptr);
    Ptr<BingoEventBoardNode> newBoardNode;
    int newSpeedyBingoDuration = 0;
    // After a bingo `board` is already the next board, so the node, the duration and the id below
    // describe that one. Without a bingo the node stays null, the duration is 0 and the id is that
    // of the board still in play.
    if (bingos) {
        newBoardNode = board->WriteSaveData();
        newSpeedyBingoDuration = board->speedyBingo->GetDuration(now);
    }
    const int predefinedBoardId = board->predefinedBoardId;
    if (withCash) {
        Journal().CompleteBingoOrderWithCash(EventId(), orderId, predefinedBoardId, newBoardNode, speedyBingoIndices,
                                             newSpeedyBingoDuration);
    } else {
        Journal().CompleteBingoOrder(EventId(), orderId, predefinedBoardId, newBoardNode, speedyBingoIndices,
                                     newSpeedyBingoDuration);
    }
    return bingos;
}

// Expects a board, and an order that lies on it; the caller has checked both.
bool BingoEventItem::TryCompleteBingoOrder(BingoEventOrderIngredient* order, bool withCash, DateTime now,
                                           LootRewards& rewards) {
    std::optional<GemSpendAnalyticsEvent> spendEvent;
    if (board->templateDescription) {
        spendEvent.emplace(&Player(), GemSpendGameAction::BingoOrderComplete, GemSpendType::BingoOrderComplete,
                           GemSpendGameFeature::BingoEvent);
        spendEvent->AddParam(AnalyticsEventParameter::eventFlag, order->IsEventIngredient());
    }
    // The only step that can refuse. It comes before the boost, the credit and the events, so a
    // failure leaves nothing to undo.
    if (!order->TryComplete(withCash, spendEvent ? &*spendEvent : nullptr, rewards, now)) {
        return false;
    }
    const int orderPoints = order->GetPoints();
    // The boost is worked out from the order's points alone and joins the same list, so it must be
    // added before the credit.
    const int boostPoints = TryAddBoostReward(rewards, orderPoints, now);
    Credit(rewards);
    if (board->templateDescription) {
        ZarvoAnalyticsEvent completed(AnalyticsEventName::bingoOrderCompleted, &Player());
        AddAnalyticsCommonParameters(completed);
        completed.AddParam(AnalyticsEventParameter::bingoEventScoreAdded, orderPoints + boostPoints);
        AddBoostType(completed, now);
        completed.AddParam(AnalyticsEventParameter::bingoOrderDifficulty, EnumName(order->difficulty));
        completed.AddParam(AnalyticsEventParameter::bingoCardDifficulty,
                           EnumName(board->templateDescription->difficulty));
        completed.AddParam(AnalyticsEventParameter::bingoCardProgress, board->GetOrderCompletedCount());
        completed.Send();
    }
    // Fired after the credit, with a pointer to the caller's list: handlers may read it during the
    // call but must not keep it.
    OrderCompletedEvent.Fire(order, &rewards);
    return true;
}

// The lines returned refer to the board just finished, although `board` already holds its
// successor by then.
std::optional<BingoLines> BingoEventItem::TryCompleteBoard(DateTime now, std::optional<LootRewards>& rewards,
                                                           BingoLine& speedyBingoIndices,
                                                           AnalyticsEvent* analyticsEvent) {
    rewards.reset();
    speedyBingoIndices.clear();
    BingoLines bingos = board->GetBingos();
    if (bingos.empty()) {
        return std::nullopt;
    }
    CompleteBoard(now, rewards, speedyBingoIndices, bingos, analyticsEvent);
    return bingos;
}

// Pays for the given lines and puts the next board in place. The lines come from the caller, so an
// automatic triple is paid as three lines even if the board happens to have more.
void BingoEventItem::CompleteBoard(DateTime now, std::optional<LootRewards>& rewards, BingoLine& speedyBingoIndices,
                                   const BingoLines& bingos, AnalyticsEvent* analyticsEvent) {
    const int lines = static_cast<int>(bingos.size());
    const BingoLine cells = BingoEventBoard::GetBingoIndices(bingos);
    int coins = 0;
    int exp = 0;
    int sumPoints = 0;
    board->GetBingoRewards(cells, coins, exp, sumPoints);
    const float multiplier = bingoEventItemDescription()->bingoRewardMultiplier;
    const int scoreMultiplier = std::min(lines, MAXIMUM_SCORE_MULTIPLIER);
    // Rounded down before the lines are counted: with a multiplier of 1.5, 33 coins and 2 lines,
    // the result is 49 * 2 = 98, not 99. A fourth line adds nothing, as the factor stops at
    // MAXIMUM_SCORE_MULTIPLIER.
    const int coinReward = static_cast<int>(std::floor(multiplier * static_cast<float>(coins))) * scoreMultiplier;
    const int expReward = static_cast<int>(std::floor(multiplier * static_cast<float>(exp))) * scoreMultiplier;
    // The first line earns no extra points, and the cap above does not apply here: with a sum of
    // 40, one line gives 0, three give 80 and five give 160.
    const int bingoPoints = sumPoints * (lines - 1);
    rewards = LootRewards{Make<LootCoinReward>(coinReward), Make<LootExpReward>(expReward)};
    if (bingoPoints != 0) {
        rewards->push_back(Make<LootBingoPointsReward>(this, bingoPoints));
        if (analyticsEvent) {
            analyticsEvent->AddParam(AnalyticsEventParameter::bingoBaseScoreAdded, bingoPoints);
        }
    }
    int total = bingoPoints;
    if (board->speedyBingo->IsActive(now)) {
        const int speedyPoints = board->speedyBingo->points;
        total += speedyPoints;
        rewards->push_back(Make<LootBingoSpeedyPointsReward>(this, speedyPoints));
        if (analyticsEvent) {
            analyticsEvent->AddParam(AnalyticsEventParameter::bingoSpeedScoreAdded, speedyPoints);
        }
    }
    // The boost covers bingo and speedy points together: 80 and 50 are boosted as 130. A total of
    // 0 is skipped, so that no empty boost reward is listed.
    if (total != 0) {
        total += TryAddBoostReward(*rewards, total, now);
    }
    Credit(*rewards);
    // Has to run before the board is replaced, since the difficulty is that of the finished board.
    if (analyticsEvent) {
        AddAnalyticsCommonParameters(*analyticsEvent);
        analyticsEvent->AddParam(AnalyticsEventParameter::linesCompleted, lines);
        analyticsEvent->AddParam(AnalyticsEventParameter::bingoEventScoreAdded, total);
        AddBoostType(*analyticsEvent, now);
        if (board->templateDescription) {
            analyticsEvent->AddParam(AnalyticsEventParameter::bingoCardDifficulty,
                                     EnumName(board->templateDescription->difficulty));
        }
        analyticsEvent->Send();
    }
    // Holds the finished board until its event has been fired; the assignment below releases the
    // member's reference to it.
    const Ptr<BingoEventBoard> oldBoard = board;
    const Ptr<BingoEventBoard> newBoard = CreateBingoOrderBoard(now, speedyBingoIndices);
    // Raised only after the next board is built, so the events for this finished card and for the
    // newly generated one both report the count without this board.
    ++boardsCompleted;
    // Handlers get both boards while `board` is still the old one. Code that reads the member from
    // a handler therefore sees the finished board.
    BoardCompletedEvent.Fire(oldBoard.Get(), newBoard.Get());
    board = newBoard;
}

// Returns the points it added, so that callers can include them in the score they report; 0 means
// that no boost is running.
int BingoEventItem::TryAddBoostReward(LootRewards& rewards, int rewardPoints, DateTime now) {
    if (!IsBoostActive(now)) {
        return 0;
    }
    const int boostPoints = boostItemDescription->GetBoostPoints(rewardPoints);
    rewards.push_back(Make<LootBingoBoostPointsReward>(boostItemDescription.Get(), this, boostPoints));
    return boostPoints;
}

void BingoEventItem::AddBoostType(AnalyticsEvent& analyticsEvent, DateTime now) const {
    // Reports what the boost adds, in percent: a multiplier of 1.5 gives 50.
    if (boostItemDescription && IsBoostActive(now)) {
        analyticsEvent.AddParam(AnalyticsEventParameter::boostType,
                                fmt::format("{}%", (boostItemDescription->multiplier - 1) * 100));
    }
}

// Uses up the predefined boards first and only then draws random ones. `speedyBingoIndices` stays
// empty for a predefined board. It returns the board without setting the member, which lets
// CompleteBoard show both to its handlers.
Ptr<BingoEventBoard> BingoEventItem::CreateBingoOrderBoard(DateTime now, BingoLine& speedyBingoIndices) {
    speedyBingoIndices.clear();
    if (Ptr<BingoEventBoard> predefined = TryCreatePredefinedBoard(now)) {
        return predefined;
    }
    BingoEventOrderSettingsDescription* settings = BingoEventOrderSettingsDescription::Instance();
    BingoEventGridTemplatesDescription* templates = BingoEventGridTemplatesDescription::Instance();
    if (!settings || !templates) {
        throw DataError("the game data have no bingo order settings or grid templates");
    }
    // The difficulty follows the level at this moment, so a level-up affects the next board, not
    // the one in play.
    const BingoEventTemplateDifficulty difficulty = settings->GetTemplateDifficulty(Level());
    BingoEventGridTemplateDescription* gridTemplate = templates->GetRandomBingoEventTemplate(difficulty);
    if (!gridTemplate) {
        throw DataError(fmt::format("the game data have no bingo grid template of {}", EnumName(difficulty)));
    }
    auto newBoard = Make<BingoEventBoard>(this, gridTemplate);
    newBoard->SetSpeedyBingo(now, speedyBingoIndices);
    ZarvoAnalyticsEvent generated(AnalyticsEventName::bingoCardGenerated, Owner());
    generated.AddParam(AnalyticsEventParameter::bingoCardDifficulty, EnumName(difficulty));
    generated.AddParam(AnalyticsEventParameter::bingoOrdersCompletable, newBoard->GetOrderCompletableCount());
    AddAnalyticsCommonParameters(generated);
    generated.Send();
    return newBoard;
}

// Picks the first unused board in the order of the descriptions, and null once they are used up.
// It changes nothing, so it can also serve to look ahead.
BingoEventPredefinedBoardDescription* BingoEventItem::GetNextPredefinedBoard() const {
    for (BingoEventPredefinedBoardDescription* predefined :
         DescriptionDatabase::FindDescriptions<BingoEventPredefinedBoardDescription>()) {
        if (std::ranges::find(usedPredefinedBoardIds, predefined->id) == usedPredefinedBoardIds.end()) {
            return predefined;
        }
    }
    return nullptr;
}

Ptr<BingoEventBoard> BingoEventItem::TryCreatePredefinedBoard(DateTime /*now*/) {
    BingoEventPredefinedBoardDescription* predefined = GetNextPredefinedBoard();
    if (!predefined) {
        return nullptr;
    }
    // Marking the board as used makes each call consume one: two calls give two different boards.
    // The ids are saved with the item, so a reload doesn't bring a used board back.
    usedPredefinedBoardIds.push_back(predefined->id);
    if (predefined->startLoot && Owner()) {
        if (const Ptr<Loots> loots = predefined->startLoot->CreateLoots()) {
            loots->AddToPlayer(Player(), nullptr);
        }
    }
    return Make<BingoEventBoard>(this, predefined);
}

// Buys the cheapest three lines: cash is taken first, then the items, then the open orders on
// those lines are completed and the board is finished as usual.
std::optional<BingoLines> BingoEventItem::TryAutoCompleteTripleBingo(DateTime now,
                                                                     std::optional<LootRewards>& boardRewards) {
    boardRewards.reset();
    if (!board) {
        return std::nullopt;
    }
    const BingoLines triple = board->GetCheapestTripleBingo();
    if (triple.empty()) {
        return std::nullopt;
    }
    const BingoLine cells = BingoEventBoard::GetBingoIndices(triple);
    // Both prices are worked out while the orders are still open and before anything is deducted.
    const auto cashPrice = Make<CashCostDescription>(board->SumOrdersCashCost(cells));
    const Ptr<CostGroupDescription> itemPart = board->GetAffordableBingoItemCost(cells);
    GemSpendAnalyticsEvent spendEvent(&Player(), GemSpendGameAction::BingoCardComplete, GemSpendType::BingoCardComplete,
                                      GemSpendGameFeature::BingoEvent);
    // Cash goes first because it is the part that can be refused; the items are taken only once it
    // is paid, so a refusal costs the player nothing.
    if (!cashPrice->TryDeductFromPlayer(Player(), &spendEvent)) {
        return std::nullopt;
    }
    spendEvent.Send();
    std::optional<ZarvoAnalyticsEvent> cardEvent;
    if (board->templateDescription) {
        cardEvent.emplace(AnalyticsEventName::bingoCardCompleted, &Player());
        cardEvent->AddParam(AnalyticsEventParameter::bingoOrdersSkipped,
                            board->GetAnalyticsBingoOrderSkippedCount(cells));
    }
    itemPart->DeductFromPlayer(Player(), cardEvent ? &*cardEvent : nullptr);
    for (const int index : cells) {
        BingoEventOrderIngredient* order = board->orders.at(index);
        // Orders served earlier have been rewarded already; completing them again would pay twice.
        if (order->IsComplete()) {
            continue;
        }
        LootRewards rewards;
        order->CompleteOrder(rewards);
        TryAddBoostReward(rewards, order->GetPoints(), now);
        Credit(rewards);
        OrderCompletedEvent.Fire(order, &rewards);
    }
    BingoLine newSpeedyBingoIndices;
    // Three lines give the full factor of 3 on coins and experience, and twice the sum of the
    // cells' points.
    CompleteBoard(now, boardRewards, newSpeedyBingoIndices, triple, cardEvent ? &*cardEvent : nullptr);
    // From here on `board` is the new board, while `cells` still names cells of the finished one.
    // The journal gets the new board's contents only if it was generated; for a predefined one the
    // id will do.
    const bool isPredefined = board->predefinedBoardId > 0;
    Journal().AutoCompleteTripleBingoWithCash(EventId(), cells, board->predefinedBoardId,
                                              isPredefined ? nullptr : board->WriteSaveData(), newSpeedyBingoIndices,
                                              board->speedyBingo->GetDuration(now));
    return triple;
}

// Pays to swap one card for another. The card is replaced only after the payment, so a refusal
// leaves it on the board.
bool BingoEventItem::TryDiscardBingoOrder(BingoEventOrderIngredient* order) {
    const int index = board ? board->IndexOf(order) : -1;
    if (index < 0) {
        return false;
    }
    GemSpendAnalyticsEvent spendEvent(&Player(), GemSpendGameAction::BingoOrderDiscard, GemSpendType::BingoOrderDiscard,
                                      GemSpendGameFeature::BingoEvent);
    spendEvent.AddParam(AnalyticsEventParameter::eventFlag, order->IsEventIngredient());
    if (!order->CreateSkipCashCost()->TryDeductFromPlayer(Player(), &spendEvent)) {
        return false;
    }
    // Replacing the order may drop the board's reference to it; this one keeps it alive for
    // OrderReplacedEvent.
    const Ptr<BingoEventOrderIngredient> oldOrder = order;
    board->ReplaceOrder(index, order);
    // The replacement is read back from its cell, and its contents go to the journal so that the
    // record shows which order took the place.
    BingoEventOrderIngredient* newOrder = board->orders.at(index);
    Journal().DiscardBingoOrder(EventId(), index, As<BingoEventOrderIngredientNode>(newOrder->WriteNode()));
    spendEvent.Send();
    OrderReplacedEvent.Fire(oldOrder.Get(), newOrder);
    return true;
}
