#pragma once

#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace Utils {

/// Something that is picked by a whole-number weight.
class Weightable {
public:
    virtual ~Weightable() = default;
    virtual int GetWeight() const = 0;
};

/// Something that is picked by a fractional weight.
class IWeightableFloat {
public:
    virtual ~IWeightableFloat() = default;
    virtual float GetWeight() const = 0;
};

/// The game's chance decisions. Where nothing can be picked, an element's default comes back: null, 0 or (0, 0).
namespace RandomUtils {

bool RandomBool(float chance = 0.5f);
int RangeInt(int minInclusive, int maxExclusive);
float RangeFloat(float minInclusive, float maxInclusive);

/// An index by weight; -1 when the weights add up to 0.
int PickRandomWeightedInts(const std::vector<int>& weights);
int PickRandomWeightedFloats(const std::vector<float>& weights);
/// An index by weight; 0 when the weights add up to 0.
int PickRandomWeightEntry(const std::vector<int>& weights);
/// The same, but a weight of `maxWeight`, unless that is 0, wins over all others.
int PickRandomWeightEntry(const std::vector<float>& weights, float maxWeight);

template <class List>
auto ElementOrDefault(const List& list, int index) {
    using Element = std::remove_cvref_t<decltype(*std::begin(list))>;
    return index < 0 ? Element() : Element(*std::next(std::begin(list), index));
}

template <class Weight, class List>
std::vector<Weight> WeightsOf(const List& entries) {
    std::vector<Weight> weights;
    for (const auto& entry : entries) {
        weights.push_back(entry->GetWeight());
    }
    return weights;
}

template <class List>
auto PickRandom(const List& list) {
    const int count = static_cast<int>(std::distance(std::begin(list), std::end(list)));
    return ElementOrDefault(list, count == 0 ? -1 : RangeInt(0, count));
}

/// These three take lists of pointers or handles.
template <class List>
auto PickRandomWeightable(const List& entries) {
    return ElementOrDefault(entries, PickRandomWeightedInts(WeightsOf<int>(entries)));
}

template <class List>
int PickRandomWeightableFloatIndex(const List& entries) {
    return PickRandomWeightedFloats(WeightsOf<float>(entries));
}

template <class List>
auto PickRandomWeightableFloat(const List& entries) {
    return ElementOrDefault(entries, PickRandomWeightableFloatIndex(entries));
}

template <class T>
void ShuffleList(std::vector<T>& list) {
    Random::Shuffle(list);
}

}  // namespace RandomUtils

/// Draws items at random without putting them back.
template <class T>
class RandomBucket {
public:
    RandomBucket() : items(ownItems) {}
    /// Draws from the caller's own list, which must outlive the bucket.
    explicit RandomBucket(std::vector<T>& list) : items(list) {}
    template <std::size_t Size>
    explicit RandomBucket(const T (&array)[Size]) : ownItems(array, array + Size), items(ownItems) {}
    RandomBucket(const RandomBucket&) = delete;

    void AddItem(T item) { items.push_back(std::move(item)); }

    T NextItem() {
        if (items.empty()) {
            return T();
        }
        const auto position = items.begin() + RandomUtils::RangeInt(0, static_cast<int>(items.size()));
        T item = std::move(*position);
        items.erase(position);
        return item;
    }

private:
    std::vector<T> ownItems;
    std::vector<T>& items;
};

}  // namespace Utils
