/*
 * Maps ids to descriptions by open addressing with linear probing, for one writer and many readers
 * without locks. The writer fills slots and whole tables before it publishes them, and readers
 * follow the published pointer.
 */
#include "game/gamedata/descriptions/DescriptionIdIndex.h"

namespace {

// Both sizes are powers of two, so that size - 1 works as a mask in Search.
constexpr std::size_t kFirstSize = 1024;
constexpr std::size_t kGrowth = 4;
/// Spreads runs of neighbouring ids over the table.
constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
constexpr int kHashShift = 32;

}  // namespace

DescriptionIdIndex::DescriptionIdIndex() {
    current = tables.emplace_back(std::make_unique<Table>(kFirstSize)).get();
}

Description* DescriptionIdIndex::Find(int id) const {
    const Slot& slot = Search(*current.load(std::memory_order_acquire), id);
    // The writer may have given an unused slot to another id since the search.
    return slot.id.load(std::memory_order_acquire) == id ? slot.description.load(std::memory_order_acquire) : nullptr;
}

std::size_t DescriptionIdIndex::PlaceOf(int id) const {
    return Search(*tables.back(), id).place;
}

void DescriptionIdIndex::Set(int id, Description* description, std::size_t place) {
    // At most half the slots get used, so every search meets an unused one and ends. The first
    // table grows when 512 of its 1024 slots are used, removed ids included.
    if (2 * usedSlots >= tables.back()->size()) {
        Grow();
    }
    Put(*tables.back(), id, description, place);
}

DescriptionIdIndex::Slot& DescriptionIdIndex::Search(Table& table, int id) {
    const std::size_t mask = table.size() - 1;
    for (std::size_t index = static_cast<std::uint64_t>(id) * kGoldenRatio >> kHashShift;; ++index) {
        Slot& slot = table[index & mask];
        const std::int64_t slotId = slot.id.load(std::memory_order_acquire);
        if (slotId == id || slotId == kUnused) {
            return slot;
        }
    }
}

void DescriptionIdIndex::Put(Table& table, int id, Description* description, std::size_t place) {
    Slot& slot = Search(table, id);
    if (slot.id.load(std::memory_order_relaxed) == kUnused) {
        ++usedSlots;
    }
    // The id is stored last, so a reader that sees a new id also sees its description.
    slot.place = place;
    slot.description.store(description, std::memory_order_release);
    slot.id.store(id, std::memory_order_release);
}

void DescriptionIdIndex::Grow() {
    const Table& outgrown = *tables.back();
    Table& larger = *tables.emplace_back(std::make_unique<Table>(outgrown.size() * kGrowth));
    usedSlots = 0;
    for (const Slot& slot : outgrown) {
        // Removed ids have a null description and are not carried over.
        if (Description* description = slot.description.load(std::memory_order_relaxed)) {
            Put(larger, static_cast<int>(slot.id.load(std::memory_order_relaxed)), description, slot.place);
        }
    }
    // Published only when filled, so no reader misses an id that was being copied.
    current.store(&larger, std::memory_order_release);
}
