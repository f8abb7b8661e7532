/*
 * Builds an order from random single units while it steers the total experience into a range. The
 * constructor sets up the limited storages, AddCandidate then offers the ingredients, and Fill
 * runs last. Before each unit, Fill drops the candidates that no longer fit, and AddUnit updates
 * the counters that the next check reads.
 */
#include "game/orders/restaurant/OrderFiller.h"

#include <algorithm>
#include <ranges>

#include "game/foundation/utils/RandomUtils.h"
#include "game/orders/model/OrderItem.h"

OrderFiller::OrderFiller(OrderItem& order, int uniqueItemCount, const std::vector<StorageLimit>& limits, ExpRange range)
    : order(order), uniqueItemCount(uniqueItemCount), range(range) {
    for (const StorageLimit& limit : limits) {
        // Candidates keep pointers into this vector, so it must not grow once they are being
        // added.
        storages.push_back({limit.storageId, limit.count, 0, {}});
    }
}

void OrderFiller::AddCandidate(IngredientItemDescription* ingredient, int defaultExp) {
    // Negative experience counts as 0, so the running total never falls.
    Candidate candidate{.ingredient = ingredient, .exp = std::max(defaultExp, 0)};
    if (const auto storage = std::ranges::find(storages, ingredient->storageId, &Storage::id);
        storage != storages.end()) {
        candidate.storage = &*storage;
        storage->candidateExps.insert(candidate.exp);
    }
    candidates.push_back(candidate);
}

void OrderFiller::Fill(int targetExp) {
    do {
        DropInvalidCandidates();
        // Below the target, candidates that are all worth 0 and have no limited storage would keep
        // the loop going forever. With a limit, their units run out.
        if (candidates.empty() || (exp < targetExp && !CanMakeProgress())) {
            return;
        }
        AddUnit(candidates[Utils::RandomUtils::RangeInt(0, static_cast<int>(candidates.size()))]);
    } while (exp < targetExp);
}

void OrderFiller::DropInvalidCandidates() {
    // One that is dropped no longer helps those before it to reach the range, so the direction matters.
    for (Candidate& candidate : candidates | std::views::reverse) {
        if (IsOrderIngredientValid(candidate)) {
            continue;
        }
        if (Storage* storage = candidate.storage) {
            // Erasing through an iterator removes one copy; erasing by value would also remove
            // those of other candidates with equal experience.
            storage->candidateExps.erase(storage->candidateExps.find(candidate.exp));
        }
        candidate.ingredient = nullptr;
    }
    std::erase_if(candidates, [](const Candidate& candidate) { return !candidate.ingredient; });
}

bool OrderFiller::IsOrderIngredientValid(const Candidate& candidate) const {
    int linesLeft = uniqueItemCount - static_cast<int>(order.OrderIngredients().size());
    if ((linesLeft <= 0 && !candidate.isInOrder) || (candidate.storage && candidate.storage->unitsLeft <= 0)) {
        return false;
    }

    std::int64_t reach = exp + candidate.exp;
    if (reach > range.max) {
        return false;
    }
    if (reach >= range.min) {
        return true;
    }

    // A new ingredient takes one of the free lines itself. Example with one storage: exp 10,
    // candidate 5, 4 units left, best unit 8 and a minimum of 40. The reach is 15 + 3 * 8 = 39, so
    // the candidate is dropped.
    linesLeft -= candidate.isInOrder ? 0 : 1;
    for (const Storage& storage : storages) {
        const std::int64_t units = storage.unitsLeft - (&storage == candidate.storage ? 1 : 0);
        if (units >= 1) {
            reach += units * FindMaxExpFromOrderIngredients(storage, candidate, linesLeft);
        }
    }
    return reach >= range.min;
}

int OrderFiller::FindMaxExpFromOrderIngredients(const Storage& storage, const Candidate& candidate, int& linesLeft) {
    const int ofOrder = std::max(storage.maxLineExp, &storage == candidate.storage ? candidate.exp : 0);
    // A new line is spent only if it beats what the order already holds. The empty test must come
    // before rbegin() is read.
    if (linesLeft <= 0 || storage.candidateExps.empty() || ofOrder >= *storage.candidateExps.rbegin()) {
        return ofOrder;
    }
    --linesLeft;
    return *storage.candidateExps.rbegin();
}

bool OrderFiller::CanMakeProgress() const {
    return std::ranges::any_of(candidates,
                               [](const Candidate& candidate) { return candidate.exp > 0 || candidate.storage; });
}

void OrderFiller::AddUnit(Candidate& candidate) {
    // Merging repeats keeps one line per ingredient, which the count of free lines relies on.
    order.AddOrderIngredientItem(candidate.ingredient, 1, true);
    candidate.isInOrder = true;
    exp += candidate.exp;
    if (Storage* storage = candidate.storage) {
        --storage->unitsLeft;
        storage->maxLineExp = std::max(storage->maxLineExp, candidate.exp);
    }
}
