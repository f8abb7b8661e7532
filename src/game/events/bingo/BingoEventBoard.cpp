/*
 * Builds, scores, prices and saves the square board of ingredient orders of a bingo event. Cells
 * are numbered row by row from 0, and a line is a list of such indexes into `orders`, so the order
 * of that list must match the grid. Orders come from a template, a predefined board or a saved
 * node; those drawn at random pass through CreateOrder, which tries pools of ingredients until one
 * fits the difficulty. The line functions then feed the price, reward and speedy bingo
 * calculations, which merge crossing lines first so that a shared cell counts once.
 */
#include "game/events/bingo/BingoEventBoard.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/production/estimates/IngredientProductionTimeCalculator.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/server/records/TimedEventNodes.h"

namespace {

constexpr float kSpeedyDurationStep = 900;
constexpr float kSpeedyPointsStep = 5;

bool Contains(const std::vector<IngredientItemDescription*>& pool, const IngredientItemDescription* ingredient) {
    return std::ranges::find(pool, ingredient) != pool.end();
}

void Remove(std::vector<IngredientItemDescription*>& pool, const IngredientItemDescription* ingredient) {
    std::erase(pool, ingredient);
}

// Throws when the settings are missing, so callers can use the reference without a check.
BingoEventOrderSettingsDescription& OrderSettings() {
    BingoEventOrderSettingsDescription* settings = BingoEventOrderSettingsDescription::Instance();
    if (!settings) {
        throw DataError("the game data have no bingo order settings");
    }
    return *settings;
}

}  // namespace

void SpeedyBingo::Start(DateTime startTime, float duration, int bonusPoints) {
    appointment->Reset();
    appointment->Start(startTime, duration);
    points = bonusPoints;
}

// Gives the full length of the appointment in whole seconds, not the time left.
int SpeedyBingo::GetDuration(DateTime startTime) const {
    return IsActive(startTime) ? static_cast<int>(appointment->DurationSeconds()) : 0;
}

Ptr<SpeedyBingoNode> SpeedyBingo::WriteSaveData() const {
    const auto node = Make<SpeedyBingoNode>();
    node->points = points;
    node->appointment = appointment->WriteNode();
    return node;
}

void SpeedyBingo::ReadSaveData(const SpeedyBingoNode& node) {
    points = node.points;
    appointment->ReadNode(node.appointment);
}

// Searches for the range of counts that suit the difficulty, then draws one from it. With 60
// seconds a piece, a minimum of 100, a maximum of 250 and no other limit reached, count 1 takes 60
// and is too short, 2 takes 120 and becomes the lower bound, 4 takes 240 and the upper one, and 5
// takes 300 and ends the search. The draw is from 2 to 4.
std::optional<int> TryGetRandomIngredientCount(const IngredientItemDescription& ingredient,
                                               const BingoEventOrderDifficultyDescription& settings) {
    int queuedTasks = 0;
    // Both limits have to hold: the production time and the number of tasks queued at the same
    // time.
    auto fits = [&](int count, float& seconds) {
        seconds = IngredientProductionTimeCalculator::GetProductionTime(ingredient, count, queuedTasks);
        return seconds <= static_cast<float>(settings.maxTime) && queuedTasks <= settings.maxSameTimeQueueTasksCount;
    };
    int lower = 0;
    for (int count = 1;; ++count) {
        float seconds = 0;
        // A count that breaks a limit before the minimum time is reached ends the search, which
        // takes it that larger counts would not fit either.
        if (count > settings.maxIngredientCount || !fits(count, seconds)) {
            return std::nullopt;
        }
        if (seconds >= static_cast<float>(settings.minTime)) {
            lower = count;
            break;
        }
    }
    int upper = lower;
    for (int count = lower + 1; count <= settings.maxIngredientCount; ++count) {
        float seconds = 0;
        if (!fits(count, seconds)) {
            break;
        }
        upper = count;
    }
    // The upper bound of RangeInt is exclusive, hence the 1 added to make `upper` itself possible.
    return Utils::RandomUtils::RangeInt(lower, upper + 1);
}

// The other constructors delegate to this one, so the speedy bingo object exists before any order
// is made and is there even on a board that never starts one.
BingoEventBoard::BingoEventBoard(BingoEventItem* bingoEventItem)
    : speedyBingo(Make<SpeedyBingo>()), bingoEventItem(bingoEventItem) {}

BingoEventBoard::BingoEventBoard(BingoEventItem* bingoEventItem, BingoEventGridTemplateDescription* templateDescription)
    : BingoEventBoard(bingoEventItem) {
    this->templateDescription = templateDescription;
    GenerateOrders();
}

// Copies the cells in their given order, including those already marked complete. No template is
// set, so such a board saves a template id of 0.
BingoEventBoard::BingoEventBoard(BingoEventItem* bingoEventItem, BingoEventPredefinedBoardDescription* predefinedBoard)
    : BingoEventBoard(bingoEventItem) {
    predefinedBoardId = predefinedBoard->id;
    for (const BingoEventPredefinedBoardOrderDescription* cell : predefinedBoard->orders) {
        auto* ingredient = DescriptionDatabase::FindDescription<IngredientItemDescription>(cell->ingredientId);
        if (!ingredient) {
            Log::Failure("Predefined bingo board {} asks for {}, which is no ingredient", predefinedBoardId,
                         cell->ingredientId);
        }
        auto order = Make<BingoEventOrderIngredient>(ingredient, bingoEventItem, cell->count,
                                                     BingoEventOrderDifficulty::Undefined);
        order->SetComplete(cell->isComplete);
        orders.push_back(order);
    }
}

BingoEventItem* BingoEventBoard::Item() const {
    return bingoEventItem.Get();
}

BingoEventItemDescription* BingoEventBoard::bingoEventItemDescription() const {
    return bingoEventItem ? bingoEventItem->bingoEventItemDescription() : nullptr;
}

int BingoEventBoard::BoardSize() const {
    const BingoEventItemDescription* description = bingoEventItemDescription();
    return description ? description->boardSize : 0;
}

// Fills the board cell by cell, each with the difficulty that the template has at that index. The
// two pools shrink along the way: an ingredient that reaches the cap leaves them, so later cells
// prefer others. CreateOrder also looks at the orders placed so far, which is why each one is
// appended before the next is made.
void BingoEventBoard::GenerateOrders() {
    orders.clear();
    const BingoEventOrderSettingsDescription& settings = OrderSettings();
    const int cells = CellCount();
    // The loop below reads the grid by cell index, so a template of another size must not get past
    // this point.
    if (!templateDescription || static_cast<int>(templateDescription->grid.size()) != cells) {
        throw DataError(fmt::format("bingo grid template {} does not have the board's {} cells",
                                    templateDescription ? templateDescription->id : 0, cells));
    }
    // Never more event slots than there are cells, or the draw would not end.
    std::vector<int> shuffledCells(cells);
    for (int i = 0; i < cells; ++i) {
        shuffledCells[i] = i;
    }
    Random::Shuffle(shuffledCells);
    const int eventSlotCount = std::clamp(settings.targetEventOrderCount, 0, cells);
    // The first entries of the shuffled list are distinct random cells, so the draw needs no
    // repeats.
    std::set<int> eventSlots(shuffledCells.begin(), shuffledCells.begin() + eventSlotCount);

    Ingredients eventPool = bingoEventItem->GetValidEventIngredients();
    Ingredients classicPool = bingoEventItem->GetValidClassicIngredients();
    std::map<int, int> counters;
    const int cap = settings.maxSameTypeOrderCount;
    for (int i = 0; i < cells; ++i) {
        const bool isEventSlot = eventSlots.contains(i);
        Ptr<BingoEventOrderIngredient> order =
            CreateOrder(templateDescription->grid[i], classicPool, isEventSlot ? &eventPool : nullptr, nullptr);
        orders.push_back(order);
        IngredientItemDescription* ingredient = order->ingredientItemDescription;
        const bool isEventIngredient = BingoEventItem::IsTemporaryBingoEventIngredient(*ingredient);
        // An event slot that ended up with another ingredient hands its turn to the next cell: if
        // cell 4 fails, cell 5 becomes an event slot, unless it is one already. After the last
        // cell the added index is never read.
        if (isEventSlot && !isEventIngredient) {
            eventSlots.insert(i + 1);
        }
        int count = 0;
        // Only ingredients still in their pool are counted. One that came from the overused or
        // fallback list leaves the counters alone.
        if (Contains(isEventIngredient ? eventPool : classicPool, ingredient)) {
            count = ++counters[ingredient->id];
        }
        if (count >= cap) {
            Remove(eventPool, ingredient);
            Remove(classicPool, ingredient);
        }
    }
}

// Tries the lists from the most to the least wanted, and the first list with a fitting ingredient
// decides: event ingredients if given, the valid ones, those already used up to the cap, then the
// fallback. The lists are not mixed, so an ingredient that fits in an earlier list keeps the later
// ones out entirely.
Ptr<BingoEventOrderIngredient> BingoEventBoard::CreateOrder(BingoEventOrderDifficulty orderDifficulty,
                                                            const Ingredients& validIngredients,
                                                            const Ingredients* validEventIngredients,
                                                            const IngredientItemDescription* lastUsedIngredient) {
    const BingoEventOrderDifficultyDescription* settings =
        OrderSettings().GetOrderDifficultyDescription(orderDifficulty);
    if (!settings) {
        throw DataError(fmt::format("the bingo order settings have no difficulty {}", EnumName(orderDifficulty)));
    }
    std::vector<Ingredients> series;
    if (validEventIngredients) {
        series.push_back(*validEventIngredients);
    }
    series.push_back(validIngredients);
    series.push_back(GetOverusedIngredients(lastUsedIngredient));
    series.push_back(bingoEventItem->GetFallbackIngredients());
    for (const Ingredients& candidates : series) {
        if (Ptr<BingoEventOrderIngredient> order = TryCreateOrderFrom(candidates, orderDifficulty, *settings)) {
            return order;
        }
    }
    Log::Failure("No ingredient of bingo event {} fits a {} order: the game data need more", bingoEventItem->EventId(),
                 EnumName(orderDifficulty));
    // The emergency order ignores the time limits of the difficulty. It is made as Easy and then
    // given the requested difficulty, which ReplaceOrder later reads as the upper limit for the
    // successor.
    Ptr<BingoEventOrderIngredient> order = CreateEmergencyOrder(lastUsedIngredient);
    order->difficulty = orderDifficulty;
    return order;
}

Ptr<BingoEventOrderIngredient> BingoEventBoard::TryCreateOrderFrom(
    const Ingredients& series, BingoEventOrderDifficulty difficulty,
    const BingoEventOrderDifficultyDescription& settings) {
    // The shuffle works on a copy, so the caller's pool keeps its order. Each entry is then tried
    // once, from the back, until one has a fitting count.
    Ingredients candidates = series;
    Random::Shuffle(candidates);
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
        if (const std::optional<int> count = TryGetRandomIngredientCount(**candidate, settings)) {
            return Make<BingoEventOrderIngredient>(*candidate, bingoEventItem.Get(), *count, difficulty);
        }
    }
    return nullptr;
}

// Widens the choice step by step: the valid ingredients in view of the last used one, the valid
// ones without regard to it, then the fallback list. It returns an order for a single piece or
// throws, never null.
Ptr<BingoEventOrderIngredient> BingoEventBoard::CreateEmergencyOrder(
    const IngredientItemDescription* lastUsedIngredient) {
    Ingredients candidates = bingoEventItem->GetValidIngredients(lastUsedIngredient);
    if (candidates.empty()) {
        candidates = bingoEventItem->GetValidIngredients();
    }
    if (candidates.empty()) {
        candidates = bingoEventItem->GetFallbackIngredients();
    }
    if (candidates.empty()) {
        throw DataError(fmt::format("bingo event {} has no ingredient to ask for", bingoEventItem->EventId()));
    }
    IngredientItemDescription* ingredient =
        candidates[Utils::RandomUtils::RangeInt(0, static_cast<int>(candidates.size()))];
    return Make<BingoEventOrderIngredient>(ingredient, bingoEventItem.Get(), 1, BingoEventOrderDifficulty::Easy);
}

BingoEventBoard::Ingredients BingoEventBoard::GetOverusedIngredients(
    const IngredientItemDescription* lastUsedIngredient) const {
    const int cap = OrderSettings().maxSameTypeOrderCount;
    std::map<const IngredientItemDescription*, int> uses;
    Ingredients overused;
    for (const BingoEventOrderIngredient* order : orders) {
        if (order && !order->IsStale()) {
            IngredientItemDescription* ingredient = order->ingredientItemDescription;
            // Comparing with == lists an ingredient once, at the use that reaches the cap: with a
            // cap of 2, the second use adds it and a third adds nothing.
            if (++uses[ingredient] == cap && bingoEventItem->IsValidIngredient(*ingredient, lastUsedIngredient)) {
                overused.push_back(ingredient);
            }
        }
    }
    return overused;
}

// Draws a difficulty from Easy up to that of the old order, so a replacement is never harder than
// what it replaces. The old order stays on the board until the new one is assigned, and therefore
// still counts among the uses that GetOverusedIngredients adds up.
void BingoEventBoard::ReplaceOrder(int index, BingoEventOrderIngredient* lastOrder) {
    const int hardest =
        std::max(static_cast<int>(lastOrder->difficulty), static_cast<int>(BingoEventOrderDifficulty::Easy));
    const auto difficulty = static_cast<BingoEventOrderDifficulty>(
        Utils::RandomUtils::RangeInt(static_cast<int>(BingoEventOrderDifficulty::Easy), hardest + 1));
    const IngredientItemDescription* last = lastOrder->ingredientItemDescription;
    const Ingredients classicPool = bingoEventItem->GetValidClassicIngredients(last);
    std::optional<Ingredients> eventPool;
    // The draw gives 0 to 99, so the chance is a percentage: 30 succeeds for the values 0 to 29, 0
    // never does and 100 always does.
    if (Utils::RandomUtils::RangeInt(0, 100) < OrderSettings().eventIngredientReplaceOrderChance) {
        eventPool = bingoEventItem->GetValidEventIngredients(last);
    }
    orders.at(index) = CreateOrder(difficulty, classicPool, eventPool ? &*eventPool : nullptr, last);
}

// Both ends are included. A stride of 0 or less gives an empty line instead of an endless loop;
// this happens for the second diagonal of a board of size 1.
BingoLine BingoEventBoard::GetIndexes(int startIndex, int endIndex, int stride) {
    BingoLine indices;
    for (int index = startIndex; index <= endIndex && stride > 0; index += stride) {
        indices.push_back(index);
    }
    return indices;
}

BingoLine BingoEventBoard::GetHorizontalLineIndices(int index) const {
    const int n = BoardSize();
    const int start = index / n * n;
    return GetIndexes(start, start + n - 1, 1);
}

BingoLine BingoEventBoard::GetVerticalLineIndices(int index) const {
    const int n = BoardSize();
    // The remainder is the column: for index 13 and size 5 it is 3, which gives 3, 8, 13, 18 and
    // 23.
    return GetIndexes(index % n, CellCount() - 1, n);
}

// On a board of size 5 the main diagonal holds the multiples of 6 (0, 6, 12, 18, 24) and the other
// the multiples of 4 from 4 to 20. The main one must be tested first, since 0 and 24 are multiples
// of 4 as well. The centre, 12, lies on both and gets the main one. A cell on neither gets an
// empty line.
BingoLine BingoEventBoard::GetDiagonalLineIndices(int index) const {
    const int n = BoardSize();
    if (index % (n + 1) == 0) {
        return GetIndexes(0, CellCount() - 1, n + 1);
    }
    // Size 1 is kept out because the remainder would be taken by 0.
    if (n > 1 && index % (n - 1) == 0) {
        return GetIndexes(n - 1, CellCount() - n, n - 1);
    }
    return {};
}

// The line needs as many complete orders as the board is wide. Indexes outside the board count as
// incomplete, so they make a line fail without being read.
bool BingoEventBoard::VerifyBingo(const BingoLine& line) const {
    const auto completed = std::ranges::count_if(line, [&](int index) {
        return index >= 0 && index < static_cast<int>(orders.size()) && orders[index]->IsComplete();
    });
    return completed == BoardSize();
}

// Reports at most four lines: the first complete row, the first complete column and either
// diagonal. Further complete rows or columns are left out, so the result is no count of all
// bingos.
BingoLines BingoEventBoard::GetBingos() const {
    const int n = BoardSize();
    BingoLines bingos;
    // A board read from a save can hold fewer orders than cells, because null entries are skipped
    // there.
    if (n < 1 || static_cast<int>(orders.size()) < CellCount()) {
        return bingos;
    }
    for (int row = 0; row < n; ++row) {
        if (BingoLine line = GetHorizontalLineIndices(row * n); VerifyBingo(line)) {
            bingos.push_back(std::move(line));
            break;
        }
    }
    for (int column = 0; column < n; ++column) {
        if (BingoLine line = GetVerticalLineIndices(column); VerifyBingo(line)) {
            bingos.push_back(std::move(line));
            break;
        }
    }
    if (BingoLine main = GetIndexes(0, CellCount() - 1, n + 1); VerifyBingo(main)) {
        bingos.push_back(std::move(main));
    }
    if (BingoLine anti = GetIndexes(n - 1, CellCount() - n, n - 1); n > 1 && VerifyBingo(anti)) {
        bingos.push_back(std::move(anti));
    }
    return bingos;
}

// Merges the cells of the complete lines that run through one cell. The result is empty when that
// cell completes none.
BingoLine BingoEventBoard::GetCompletedLinesIndices(int index) const {
    BingoLines complete;
    for (BingoLine line :
         {GetHorizontalLineIndices(index), GetVerticalLineIndices(index), GetDiagonalLineIndices(index)}) {
        if (!line.empty() && VerifyBingo(line)) {
            complete.push_back(std::move(line));
        }
    }
    return GetBingoIndices(complete);
}

// Keeps the first appearance of each index. Row 0 and column 0 of a board of size 5 share cell 0
// and give 9 indexes, not 10, so a price or reward summed over them takes that cell once.
BingoLine BingoEventBoard::GetBingoIndices(const BingoLines& bingos) {
    BingoLine indices;
    for (const BingoLine& line : bingos) {
        for (const int index : line) {
            if (std::ranges::find(indices, index) == indices.end()) {
                indices.push_back(index);
            }
        }
    }
    return indices;
}

// A row and a column that cross on a diagonal form three lines with that diagonal, all meeting in
// one cell. Each cell of both diagonals is tried, ten candidates for size 5, each covering 5 + 5 +
// 5 - 2 = 13 cells. On equal prices the earlier candidate stays.
BingoLines BingoEventBoard::GetCheapestTripleBingo() const {
    const int n = BoardSize();
    BingoLines cheapest;
    int cheapestPrice = 0;
    if (n < 1) {
        return cheapest;
    }
    const BingoLine diagonals[] = {GetIndexes(0, CellCount() - 1, n + 1), GetIndexes(n - 1, CellCount() - n, n - 1)};
    for (const BingoLine& diagonal : diagonals) {
        for (const int cell : diagonal) {
            BingoLines candidate = {GetHorizontalLineIndices(cell), GetVerticalLineIndices(cell), diagonal};
            const int price = SumOrdersCashCost(GetBingoIndices(candidate));
            // The check for empty lets the first candidate in; its price could not be below the
            // initial 0 otherwise.
            if (cheapest.empty() || price < cheapestPrice) {
                cheapest = std::move(candidate);
                cheapestPrice = price;
            }
        }
    }
    return cheapest;
}

BingoLine BingoEventBoard::GetCheapestTripleBingoIndices() const {
    return GetBingoIndices(GetCheapestTripleBingo());
}

// Adds up the open orders by ingredient, so that two orders for 3 and 4 of the same one become a
// single cost of 7 and the player's stock is compared with the sum. Complete and stale orders cost
// nothing.
Ptr<CostGroupDescription> BingoEventBoard::GetBingoItemCost(const BingoLine& indices) const {
    OrderedMap<IngredientItemDescription*, int> amounts;
    for (const int index : indices) {
        const BingoEventOrderIngredient* order = orders.at(index);
        if (!order->IsComplete() && !order->IsStale()) {
            amounts[order->ingredientItemDescription] += order->count;
        }
    }
    CostGroupDescription::Costs costs;
    for (const auto& [ingredient, amount] : amounts) {
        costs.push_back(Make<ItemCostDescription>(ingredient, amount));
    }
    return Make<CostGroupDescription>(std::move(costs));
}

// Prices only what the owner lacks for these cells. Without an owner each set costs 0, which makes
// the search for the cheapest lines keep its first candidate.
int BingoEventBoard::SumOrdersCashCost(const BingoLine& indices) const {
    LocalPlayer* player = bingoEventItem ? bingoEventItem->Owner() : nullptr;
    return player ? IngredientUtils::GetMissingIngredientCashCostFromCost(*GetBingoItemCost(indices), *player) : 0;
}

// Takes the summed cost of the cells and keeps, for each item, the part that the helper reports as
// affordable; items for which it returns nothing are left out.
Ptr<CostGroupDescription> BingoEventBoard::GetAffordableBingoItemCost(const BingoLine& indices) const {
    CostGroupDescription::Costs owned;
    LocalPlayer* player = bingoEventItem ? bingoEventItem->Owner() : nullptr;
    if (player) {
        for (const CostDescription* cost : GetBingoItemCost(indices)->costs) {
            const auto* itemCost = As<ItemCostDescription>(cost);
            if (auto part =
                    IngredientUtils::GetAffordableItemCost(*player, itemCost->GetItemDescription(), itemCost->amount)) {
                owned.push_back(part);
            }
        }
    }
    return Make<CostGroupDescription>(std::move(owned));
}

int BingoEventBoard::GetAnalyticsBingoOrderSkippedCount(const BingoLine& indices) const {
    LocalPlayer* player = bingoEventItem ? bingoEventItem->Owner() : nullptr;
    if (!player) {
        return 0;
    }
    std::vector<BingoEventOrderIngredient*> incomplete;
    for (const int index : indices) {
        if (!orders.at(index)->IsComplete() && !orders.at(index)->IsStale()) {
            incomplete.push_back(orders.at(index));
        }
    }
    // Small orders go first, so they have the first claim on the stock; equal counts keep the
    // order of `indices`.
    std::ranges::stable_sort(incomplete, {}, &BingoEventOrderIngredient::count);
    CostGroupDescription group;
    int skipped = 0;
    for (const BingoEventOrderIngredient* order : incomplete) {
        // The costs pile up in one group, so each order is tested together with all smaller ones
        // before it. The cost of a skipped order stays in the group.
        group.costs.push_back(order->GetItemCostDescription());
        if (!group.CanAfford(*player)) {
            ++skipped;
        }
    }
    return skipped;
}

void BingoEventBoard::GetBingoRewards(const BingoLine& orderIndices, int& coins, int& exp, int& points) const {
    coins = 0;
    exp = 0;
    points = 0;
    LocalPlayer* player = bingoEventItem ? bingoEventItem->Owner() : nullptr;
    for (const int index : orderIndices) {
        const BingoEventOrderIngredient* order = orders.at(index);
        if (player && !order->IsStale()) {
            coins += order->GetRewardCoin(*player);
            exp += order->GetRewardExp(*player);
        }
        // Points are added for stale orders too and without an owner, unlike coins and experience.
        points += order->GetPoints();
    }
}

int BingoEventBoard::GetOrderCompletedCount() const {
    return static_cast<int>(std::ranges::count_if(orders, &BingoEventOrderIngredient::IsComplete));
}

int BingoEventBoard::GetOrderCompletableCount() const {
    return static_cast<int>(std::ranges::count_if(orders, &BingoEventOrderIngredient::IsCompletable));
}

// Looks for this very object, not for an order with the same content, and gives -1 when it is not
// on the board.
int BingoEventBoard::IndexOf(const BingoEventOrderIngredient* order) const {
    const auto found = std::ranges::find(orders, order);
    return found == orders.end() ? -1 : static_cast<int>(found - orders.begin());
}

// Chooses the cheapest triple bingo and derives the time limit and bonus from its cells, each
// counted once. The board's item must have its description by now, as both multipliers come from
// it. The chosen cells go back to the caller and are not kept in the board.
void BingoEventBoard::SetSpeedyBingo(DateTime now, BingoLine& speedyBingoIndices) {
    speedyBingoIndices = GetCheapestTripleBingoIndices();
    float cookTime = 0;
    int points = 0;
    for (const int index : speedyBingoIndices) {
        const BingoEventOrderIngredient* order = orders.at(index);
        if (order->IsProduct()) {
            const auto* product = DescriptionDatabase::FindDescription<ProductItemDescription>(order->productId);
            if (product && !product->levels.empty()) {
                // Uses the cook time of the product's first level, whatever level the player has.
                // Orders that are no product, or whose product has no levels, add points but no
                // time.
                cookTime += product->levels.front()->cookTime * static_cast<float>(order->count);
            }
        }
        points += order->GetPoints();
    }
    const BingoEventItemDescription* description = bingoEventItemDescription();
    // Rounds up to full steps of 900: a scaled time of 1000 becomes 1800, while 900 stays 900.
    const float duration =
        std::ceil(cookTime * description->speedyBingoTimeMultiplier / kSpeedyDurationStep) * kSpeedyDurationStep;
    // Rounds up in the same way in steps of 5, so 12 scaled points become 15.
    const int bonus = static_cast<int>(
        std::ceil(static_cast<float>(points) * description->speedyBingoPointsMultiplier / kSpeedyPointsStep) *
        kSpeedyPointsStep);
    speedyBingo->Start(now, duration, bonus);
}

Ptr<BingoEventBoardNode> BingoEventBoard::WriteSaveData() const {
    const auto node = Make<BingoEventBoardNode>();
    // An id of 0 stands for no template, and ReadSaveData looks up only ids above 0.
    node->templateId = templateDescription ? templateDescription->id : 0;
    if (speedyBingo->HasStarted()) {
        node->speedyBingo = speedyBingo->WriteSaveData();
    }
    RecordList<Ptr<BingoEventOrderIngredientNode>> cells;
    for (BingoEventOrderIngredient* order : orders) {
        cells.push_back(As<BingoEventOrderIngredientNode>(order->WriteNode()));
    }
    node->orders = std::move(cells);
    return node;
}

void BingoEventBoard::ReadSaveData(const BingoEventBoardNode& node) {
    orders.clear();
    for (const BingoEventOrderIngredientNode* cell : node.orders) {
        if (!cell) {
            continue;
        }
        auto* ingredient = DescriptionDatabase::FindDescription<IngredientItemDescription>(cell->id);
        // The order is still created for an unknown ingredient, because leaving it out would shift
        // the indexes of all cells after it.
        if (!ingredient) {
            Log::Warning("A saved bingo board asks for {}, which is no ingredient: that order is worth nothing",
                         cell->id);
        }
        // A negative saved count is raised to 0 before the order is made.
        auto order = Make<BingoEventOrderIngredient>(ingredient, bingoEventItem.Get(), std::max(cell->count, 0),
                                                     BingoEventOrderDifficulty::Undefined);
        order->ReadSaveData(*cell);
        orders.push_back(order);
    }
    // Without a saved speedy bingo the current one is left untouched.
    if (node.speedyBingo) {
        speedyBingo->ReadSaveData(*node.speedyBingo);
    }
    // Cleared first, so that a board without a saved id does not keep the template it had before.
    templateDescription = nullptr;
    if (node.templateId > 0) {
        if (BingoEventGridTemplatesDescription* templates = BingoEventGridTemplatesDescription::Instance()) {
            templateDescription = templates->GetTemplateById(node.templateId);
        }
    }
}
