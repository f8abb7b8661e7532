#include "engine/base/PerRun.h"

#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/Handles.h"

namespace {

struct Made {
    std::atomic<void*>* slot;
    void (*destroy)(void*);
};

/// Recursive, because one value's constructor may ask for another.
std::recursive_mutex mutex;
std::vector<Made> made;

std::optional<Made> TakeNewest() {
    const std::scoped_lock lock(mutex);
    if (made.empty()) {
        return std::nullopt;
    }
    const Made newest = made.back();
    made.pop_back();
    return newest;
}

}  // namespace

void* RunState::Create(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*)) {
    const std::scoped_lock lock(mutex);
    if (!slot.load()) {
        slot.store(create());
        made.push_back({&slot, destroy});
    }
    return slot.load();
}

void RunState::DropAll() {
    Managed::FreeUnowned();
    while (const std::optional<Made> newest = TakeNewest()) {
        newest->destroy(newest->slot->load());
        newest->slot->store(nullptr);
        Managed::FreeUnowned();
    }
}
