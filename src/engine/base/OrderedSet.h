#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <vector>

/// A hash set that is walked in the order of insertion. An iterator stays good until its own item is removed.
template <typename Item, typename Hash = std::hash<Item>>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(OrderedSet&&) = default;
    OrderedSet(const OrderedSet& other) { AddAll(other); }
    OrderedSet(std::initializer_list<Item> initial) { AddAll(initial); }

    OrderedSet& operator=(OrderedSet other) {
        items.swap(other.items);
        index.swap(other.index);
        return *this;
    }

    int Size() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    bool Contains(const Item& item) const { return index.contains(item); }

    /// False when it was already there.
    bool Add(const Item& item) {
        if (Contains(item)) {
            return false;
        }
        index.emplace(item, items.insert(items.end(), item));
        return true;
    }

    template <typename Range>
    void AddAll(const Range& range) {
        for (const auto& item : range) {
            Add(item);
        }
    }

    bool Remove(const Item& item) {
        const auto found = index.find(item);
        if (found == index.end()) {
            return false;
        }
        const auto position = found->second;
        index.erase(found);
        items.erase(position);
        return true;
    }

    void Clear() {
        index.clear();
        items.clear();
    }

    /// A copy, which is safe to walk while the set changes.
    std::vector<Item> ToVector() const { return {items.begin(), items.end()}; }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::list<Item> items;
    std::unordered_map<Item, typename std::list<Item>::iterator, Hash> index;
};
