#pragma once

#include <cstdint>
#include <set>
#include <vector>

class IngredientItemDescription;
class OrderItem;

/// The experience that an order may be worth, both ends included.
struct ExpRange {
    int min = 0;
    int max = 0;
};

/// How many units one order may take from a storage.
struct StorageLimit {
    int storageId = 0;
    int count = 0;
};

/// Fills one random order, a unit at a time, until it is worth its target or no ingredient fits any more.
class OrderFiller {
public:
    OrderFiller(OrderItem& order, int uniqueItemCount, const std::vector<StorageLimit>& limits, ExpRange range);

    void AddCandidate(IngredientItemDescription* ingredient, int defaultExp);
    void Fill(int targetExp);

private:
    struct Storage {
        int id = 0;
        int unitsLeft = 0;
        /// Of its ingredients that are in the order, and of those that are still candidates.
        int maxLineExp = 0;
        std::multiset<int> candidateExps;
    };

    struct Candidate {
        IngredientItemDescription* ingredient = nullptr;
        int exp = 0;
        /// Null when its storage has no limit.
        Storage* storage = nullptr;
        bool isInOrder = false;
    };

    void DropInvalidCandidates();
    bool IsOrderIngredientValid(const Candidate& candidate) const;
    /// The most that one more unit from the storage could add. It uses up a free line when that takes a new ingredient.
    static int FindMaxExpFromOrderIngredients(const Storage& storage, const Candidate& candidate, int& linesLeft);
    bool CanMakeProgress() const;
    void AddUnit(Candidate& candidate);

    OrderItem& order;
    const int uniqueItemCount;
    const ExpRange range;
    std::vector<Storage> storages;
    std::vector<Candidate> candidates;
    std::int64_t exp = 0;
};
