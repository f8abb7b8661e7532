#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// A list whose entries keep their place. Adding and removing take constant time; a removed entry becomes a default T
/// until its place is used again.
template <class T>
class SlotList {
public:
    std::size_t Add(T value) {
        if (freePlaces.empty()) {
            entries.push_back(std::move(value));
            return entries.size() - 1;
        }
        const std::size_t place = freePlaces.back();
        freePlaces.pop_back();
        entries[place] = std::move(value);
        return place;
    }

    void Remove(std::size_t place) {
        entries[place] = T();
        freePlaces.push_back(place);
    }

    T& operator[](std::size_t place) { return entries[place]; }
    std::size_t Size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

private:
    std::vector<T> entries;
    std::vector<std::size_t> freePlaces;
};
