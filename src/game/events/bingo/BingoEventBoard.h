#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/items/Appointment.h"

class BingoEventBoardNode;
class BingoEventItem;
class BingoEventOrderIngredient;
class CostGroupDescription;
class IngredientItemDescription;
class SpeedyBingoNode;

/// Cell indices, row by row: row r and column c of a board of size n is r * n + c.
using BingoLine = std::vector<int>;
using BingoLines = std::vector<BingoLine>;
using BingoOrders = std::vector<Ptr<BingoEventOrderIngredient>>;

/// The bonus of a generated board for a line completed before its timer ends.
class SpeedyBingo : public Managed {
public:
    SpeedyBingo() : appointment(Make<Item::Appointment>()) {}

    void Start(DateTime startTime, float duration, int bonusPoints);
    bool HasStarted() const { return appointment->HasStarted(); }
    bool IsActive(DateTime now) const { return HasStarted() && !appointment->IsCompleted(now); }
    float GetTimeLeft(DateTime now) const { return appointment->GetTimeLeft(now); }
    /// The whole seconds that are journalled: 0 unless it runs at `startTime`.
    int GetDuration(DateTime startTime) const;

    Ptr<SpeedyBingoNode> WriteSaveData() const;
    void ReadSaveData(const SpeedyBingoNode& node);

    const Ptr<Item::Appointment> appointment;
    int points = 0;
};

/// A square grid of bingo orders, each asking for an amount of one ingredient. A line (a row, a column or a diagonal)
/// whose orders are all served completes the board, which its item then scores and replaces.
///  - A generated board has a grid template and a speedy bingo; a predefined one has neither.
///  - Every cell holds an order: generation that finds no ingredient at all stops with a DataError.
class BingoEventBoard : public Managed {
public:
    explicit BingoEventBoard(BingoEventItem* bingoEventItem);
    BingoEventBoard(BingoEventItem* bingoEventItem, BingoEventGridTemplateDescription* templateDescription);
    BingoEventBoard(BingoEventItem* bingoEventItem, BingoEventPredefinedBoardDescription* predefinedBoard);

    void GenerateOrders();
    void SetSpeedyBingo(DateTime now, BingoLine& speedyBingoIndices);
    /// Puts a new order in the cell, easier than or as hard as the old one, and of another ingredient if it can.
    void ReplaceOrder(int index, BingoEventOrderIngredient* lastOrder);

    int BoardSize() const;
    int CellCount() const { return BoardSize() * BoardSize(); }
    /// The first complete row, the first complete column, and each complete diagonal, in that order.
    BingoLines GetBingos() const;
    BingoLine GetHorizontalLineIndices(int index) const;
    BingoLine GetVerticalLineIndices(int index) const;
    /// The main diagonal for a multiple of n + 1, else the anti-diagonal for a multiple of n - 1, else nothing.
    BingoLine GetDiagonalLineIndices(int index) const;
    static BingoLine GetIndexes(int startIndex, int endIndex, int stride);
    bool VerifyBingo(const BingoLine& line) const;
    /// The cells of the complete lines through the cell (its row, column and diagonal), each once.
    BingoLine GetCompletedLinesIndices(int index) const;

    /// A row, a column and a diagonal through one diagonal cell, whose missing ingredients cost the least cash.
    BingoLines GetCheapestTripleBingo() const;
    BingoLine GetCheapestTripleBingoIndices() const;
    /// Each cell once, line by line.
    static BingoLine GetBingoIndices(const BingoLines& bingos);

    Ptr<CostGroupDescription> GetBingoItemCost(const BingoLine& indices) const;
    int SumOrdersCashCost(const BingoLine& indices) const;
    Ptr<CostGroupDescription> GetAffordableBingoItemCost(const BingoLine& indices) const;
    int GetAnalyticsBingoOrderSkippedCount(const BingoLine& indices) const;
    void GetBingoRewards(const BingoLine& orderIndices, int& coins, int& exp, int& points) const;

    int GetOrderCompletedCount() const;
    int GetOrderCompletableCount() const;
    /// -1 when the order is not on this board.
    int IndexOf(const BingoEventOrderIngredient* order) const;
    BingoEventItemDescription* bingoEventItemDescription() const;
    BingoEventItem* Item() const;

    Ptr<BingoEventBoardNode> WriteSaveData() const;
    void ReadSaveData(const BingoEventBoardNode& node);

    BingoOrders orders;
    int predefinedBoardId = 0;
    const Ptr<SpeedyBingo> speedyBingo;
    Ptr<BingoEventGridTemplateDescription> templateDescription;

private:
    using Ingredients = std::vector<IngredientItemDescription*>;

    Ptr<BingoEventOrderIngredient> CreateOrder(BingoEventOrderDifficulty orderDifficulty,
                                               const Ingredients& validIngredients,
                                               const Ingredients* validEventIngredients,
                                               const IngredientItemDescription* lastUsedIngredient);
    Ptr<BingoEventOrderIngredient> TryCreateOrderFrom(const Ingredients& series, BingoEventOrderDifficulty difficulty,
                                                      const BingoEventOrderDifficultyDescription& settings);
    /// The last resort: one unit of any valid ingredient, else of a fallback one.
    Ptr<BingoEventOrderIngredient> CreateEmergencyOrder(const IngredientItemDescription* lastUsedIngredient);
    Ingredients GetOverusedIngredients(const IngredientItemDescription* lastUsedIngredient) const;

    Ref<BingoEventItem> bingoEventItem;
};

/// How many units of an ingredient an order of the difficulty asks for, by the time they take to make. None when no
/// amount fits.
std::optional<int> TryGetRandomIngredientCount(const IngredientItemDescription& ingredient,
                                               const BingoEventOrderDifficultyDescription& settings);
