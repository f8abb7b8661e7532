#pragma once

// Searches and edits of lists, sets and maps. Where there is no element to give, the element's default comes back.

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

template <class List>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const List&>()))>;

namespace IListExtension {

/// Each place swaps with one drawn from the whole list. For equal chances use RandomUtils::ShuffleList.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    RandomStream stream(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const int count = static_cast<int>(list.size());
    for (int i = count - 1; i >= 0; --i) {
        std::swap(list[i], list[stream.Range(0, count)]);
    }
    return list;
}

/// Throws for an empty list.
template <class T>
T SelectRandomElement(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

/// Of equal keys the earliest wins, here and in FindMax.
template <class List, class Selector>
ElementOf<List> FindMin(const List& list, Selector selector) {
    const auto found = std::ranges::min_element(list, {}, selector);
    return found == std::end(list) ? ElementOf<List>() : *found;
}

template <class List, class Selector>
ElementOf<List> FindMax(const List& list, Selector selector) {
    const auto found = std::ranges::max_element(list, {}, selector);
    return found == std::end(list) ? ElementOf<List>() : *found;
}

template <class List, class Selector>
std::vector<ElementOf<List>> FindMins(const List& list, Selector selector) {
    std::vector<ElementOf<List>> found;
    const auto smallest = std::ranges::min_element(list, {}, selector);
    std::copy_if(smallest, std::end(list), std::back_inserter(found),
                 [&](const auto& element) { return selector(element) == selector(*smallest); });
    return found;
}

}  // namespace IListExtension

namespace ListExtension {

template <class List, class Predicate>
void RemoveFirst(List& list, Predicate matchObject) {
    const auto found = std::find_if(list.begin(), list.end(), matchObject);
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace ListExtension

namespace ICollectionExtensions {

template <class List>
List& AddNonDefault(List& list, const ElementOf<List>& item) {
    if (item != ElementOf<List>()) {
        list.insert(list.end(), item);
    }
    return list;
}

}  // namespace ICollectionExtensions

namespace Utils::ArrayUtils {

/// -1 when it is not there.
template <class List, class T>
int IndexOf(const List& list, const T& element) {
    const auto found = std::find(std::begin(list), std::end(list), element);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class T>
bool Contains(const List& list, const T& element) {
    return IndexOf(list, element) >= 0;
}

constexpr int ComparerLowToHigh(float value1, float value2) {
    return static_cast<int>(value1 > value2) - static_cast<int>(value1 < value2);
}

constexpr int ComparerHighToLow(float value1, float value2) {
    return ComparerLowToHigh(value2, value1);
}

/// An element whose value is the largest int is never chosen.
template <class List, class GetIntValue>
ElementOf<List> FindSmallestInList(const List& list, GetIntValue getValue) {
    const auto found = std::ranges::min_element(list, {}, getValue);
    return found == std::end(list) || getValue(*found) == std::numeric_limits<int>::max() ? ElementOf<List>() : *found;
}

/// Takes the last element off.
template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) {
        return T();
    }
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

/// Takes the first element off.
template <class T>
T Shift(std::vector<T>& list) {
    if (list.empty()) {
        return T();
    }
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

template <class T>
std::vector<T> ConcatArrays(const std::vector<std::vector<T>>& lists) {
    std::vector<T> all;
    for (const std::vector<T>& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

/// Drops the empty and dead handles before the first live one.
template <class List>
void TrimLeadingNullsFromBehaviours(List& list) {
    list.erase(list.begin(), std::find_if(list.begin(), list.end(), [](const auto& entry) -> bool { return entry; }));
}

}  // namespace Utils::ArrayUtils

/// For std::set and std::unordered_set.
namespace SetUtils {

template <class Set>
Set Union(Set a, const Set& b) {
    a.insert(b.begin(), b.end());
    return a;
}

template <class Set>
Set Intersection(Set a, const Set& b) {
    erase_if(a, [&](const auto& member) { return !b.contains(member); });
    return a;
}

template <class Set>
Set Complement(Set a, const Set& b) {
    erase_if(a, [&](const auto& member) { return b.contains(member); });
    return a;
}

/// The members of exactly one of the two.
template <class Set>
Set Product(const Set& a, const Set& b) {
    return Union(Complement(a, b), Complement(b, a));
}

}  // namespace SetUtils

/// For the standard maps; an OrderedMap has GetOr.
namespace DictionaryExtensions {

template <class Map, class Keys>
bool ContainsAllKeys(const Map& map, const Keys& keys) {
    return std::ranges::all_of(keys, [&](const auto& key) { return map.contains(key); });
}

template <class Map, class Keys>
bool ContainsAnyKey(const Map& map, const Keys& keys) {
    return std::ranges::any_of(keys, [&](const auto& key) { return map.contains(key); });
}

template <class Map, class Key>
typename Map::mapped_type GetValueOrDefault(const Map& map, const Key& key, typename Map::mapped_type defaultValue) {
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

template <class Map, class Key>
typename Map::mapped_type GetValueOrNull(const Map& map, const Key& key) {
    return GetValueOrDefault(map, key, {});
}

}  // namespace DictionaryExtensions

namespace IEnumerableExtensions {

template <class List, class Predicate>
std::optional<ElementOf<List>> Find(const List& list, Predicate predicate) {
    const auto found = std::find_if(std::begin(list), std::end(list), predicate);
    return found == std::end(list) ? std::nullopt : std::optional(*found);
}

/// The elements for which `predicate(element, requirement)` holds with every requirement.
template <class List, class Predicate, class Conditions>
std::vector<ElementOf<List>> WhereAll(const List& list, Predicate predicate, const Conditions& requirements) {
    std::vector<ElementOf<List>> passed;
    for (const auto& element : list) {
        if (std::ranges::all_of(requirements, [&](const auto& each) { return predicate(element, each); })) {
            passed.push_back(element);
        }
    }
    return passed;
}

/// Each element once for every requirement that it passes.
template <class List, class Predicate, class Conditions>
std::vector<ElementOf<List>> WhereAny(const List& list, Predicate predicate, const Conditions& requirements) {
    std::vector<ElementOf<List>> passed;
    for (const auto& element : list) {
        const auto count =
            std::ranges::count_if(requirements, [&](const auto& each) { return predicate(element, each); });
        passed.insert(passed.end(), count, element);
    }
    return passed;
}

/// The projection of every pair, all those of the list's first element first.
template <class List, class Other, class Projection>
auto Join(const List& list, const Other& other, Projection projection) {
    std::vector<std::invoke_result_t<Projection, ElementOf<List>, ElementOf<Other>>> pairs;
    for (const auto& a : list) {
        for (const auto& b : other) {
            pairs.push_back(projection(a, b));
        }
    }
    return pairs;
}

}  // namespace IEnumerableExtensions
