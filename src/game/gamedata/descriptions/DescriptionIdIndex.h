#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Description;

/// A hash table from id to description that any number of threads may read, without a lock, while one thread writes.
class DescriptionIdIndex {
public:
    DescriptionIdIndex();

    Description* Find(int id) const;

    // For the writer only.
    /// The place that was given with the id. The id must be in the table.
    std::size_t PlaceOf(int id) const;
    /// Null removes the id.
    void Set(int id, Description* description, std::size_t place);

private:
    static constexpr std::int64_t kUnused = INT64_MIN;

    /// Once used, a slot keeps its id, so that a reader's search is never cut short.
    struct Slot {
        std::atomic<std::int64_t> id = kUnused;
        std::atomic<Description*> description = nullptr;
        std::size_t place = 0;
    };

    using Table = std::vector<Slot>;

    /// The slot of this id, or else the unused one where it would go.
    static Slot& Search(Table& table, int id);
    void Put(Table& table, int id, Description* description, std::size_t place);
    void Grow();

    /// Outgrown tables are kept, since a reader may still be in one.
    std::vector<std::unique_ptr<Table>> tables;
    std::atomic<Table*> current;
    std::size_t usedSlots = 0;
};
