/*
 * Keeps one component per concrete class in a list indexed by slot. SlotOf numbers the classes,
 * EntryAt finds the entry, and registering, removing and looking up all go through these two.
 */
#include "game/foundation/utils/SingletonBehaviour.h"

#include <fmt/core.h>

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/base/PerRun.h"

namespace Utils {
namespace {

struct Singletons {
    std::vector<Ref<SingletonBase>> instances;
};

Ref<SingletonBase>& EntryAt(std::size_t slot) {
    std::vector<Ref<SingletonBase>>& instances = PerRun<Singletons>().instances;
    // A class can have a number before the list reaches it, so the list grows here and the new
    // entries are null.
    if (slot >= instances.size()) {
        instances.resize(slot + 1);
    }
    return instances[slot];
}

}  // namespace

void SingletonBase::RegisterInstance() {
    // On *this, typeid gives the most derived class, so a component is not found under its base
    // class.
    Ref<SingletonBase>& entry = EntryAt(SlotOf(typeid(*this)));
    // Registering the same component twice is allowed.
    if (entry && entry != this) {
        throw std::invalid_argument(
            fmt::format("An item with the same key has already been added. Key: {}", typeid(*this).name()));
    }
    entry = this;
}

void SingletonBase::RemoveInstance() {
    EntryAt(SlotOf(typeid(*this))) = nullptr;
}

std::size_t SingletonBase::SlotOf(const std::type_info& type) {
    // A class keeps its number for the whole process, so that Instance() never has to search.
    static std::unordered_map<std::type_index, std::size_t> slots;
    // The size is read before the insertion, so the first class gets 0 and the next 1; a known
    // class keeps its number.
    return slots.try_emplace(type, slots.size()).first->second;
}

SingletonBase* SingletonBase::InSlot(std::size_t slot) {
    return EntryAt(slot);
}

}  // namespace Utils
