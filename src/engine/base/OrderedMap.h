#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

/// A hash map that is walked in the order of insertion; replacing a value keeps its place.
///
/// References and iterators stay good until their own entry is removed.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(OrderedMap&&) = default;
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(std::initializer_list<Entry> initial) { SetAll(initial); }

    OrderedMap& operator=(OrderedMap other) {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    int Size() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    bool Contains(const Key& key) const { return index.contains(key); }

    /// Null when the key is missing.
    const Value* Find(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws std::out_of_range when the key is missing.
    const Value& At(const Key& key) const { return index.at(key)->second; }
    Value& At(const Key& key) { return index.at(key)->second; }

    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value());
    }

    Value& Set(const Key& key, Value value) {
        Value* existing = Find(key);
        if (!existing) {
            return Append(key, std::move(value));
        }
        *existing = std::move(value);
        return *existing;
    }

    /// False, and no change, when the key is already there.
    bool Add(const Key& key, Value value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    bool Remove(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return false;
        }
        const auto position = found->second;
        index.erase(found);
        entries.erase(position);
        return true;
    }

    /// Removes the entries for which `predicate(key, value)` holds.
    template <typename Predicate>
    void RemoveIf(Predicate predicate) {
        for (auto next = entries.begin(); next != entries.end();) {
            Entry& entry = *next++;
            if (predicate(entry.first, entry.second)) {
                Remove(entry.first);
            }
        }
    }

    void Clear() {
        index.clear();
        entries.clear();
    }

    /// Copies, which are safe to walk while the map changes.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    template <typename Entries>
    void SetAll(const Entries& source) {
        for (const Entry& entry : source) {
            Set(entry.first, entry.second);
        }
    }

    Value& Append(const Key& key, Value value) {
        const auto position = entries.emplace(entries.end(), key, std::move(value));
        index.emplace(key, position);
        return position->second;
    }

    std::list<Entry> entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index;
};
