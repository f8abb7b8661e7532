/*
 * Counts the owners and watchers of managed objects and puts off deleting an unowned one until the
 * frame ends. An owning handle adds an owner and a watch to the object's lifeline, a watching
 * handle only a watch. When the last owner goes, the lifeline enters a shared queue, and
 * FreeUnowned later deletes the object. The lifeline deletes itself with its last watch, so
 * handles can still ask it about an object that is gone.
 */
#include "engine/base/Handles.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

std::atomic<std::uint64_t> deaths = 0;

/// The objects that have lost their last owner since the last frame ended.
class UnownedQueue {
public:
    void Add(Lifeline* lifeline) {
        const std::scoped_lock lock(mutex);
        lifelines.push_back(lifeline);
    }

    // Swaps the list out under the lock, so destructors run later without it and can queue further
    // objects.
    std::vector<Lifeline*> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(lifelines, {});
    }

private:
    std::mutex mutex;
    std::vector<Lifeline*> lifelines;
};

UnownedQueue& Unowned() {
    // Never destroyed: a handle may be dropped while the process exits.
    static auto* queue = new UnownedQueue;
    return *queue;
}

}  // namespace

// An owner counts as a watcher too, which keeps the lifeline in memory for as long as any owner
// does.
void Lifeline::AddOwner() {
    AddWatcher();
    owners.fetch_add(1, std::memory_order_relaxed);
}

// Only the drop from one owner to none queues the object, and only if Make created it. If it is
// already queued, the queue holds a watch of its own, so this handle's watch is given back
// instead.
void Lifeline::RemoveOwner() {
    if (owners.fetch_sub(1, std::memory_order_acq_rel) == 1 && madeByHandle && !queued.exchange(true)) {
        Unowned().Add(this);  // the queue takes over this handle's watch
        return;
    }
    RemoveWatcher();
}

void Lifeline::AddWatcher() {
    watchers.fetch_add(1, std::memory_order_relaxed);
}

void Lifeline::RemoveWatcher() {
    if (watchers.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}

std::uint64_t Lifeline::Moment() {
    return deaths.load(std::memory_order_relaxed);
}

Managed::Managed() : lifeline(new Lifeline(*this)) {}

// A copy gets a lifeline of its own, so handles to the original never lead to the copy.
Managed::Managed(const Managed&) : Managed() {}

// The watch given back last is the one the count started with. It may delete the lifeline, so
// nothing may touch that afterwards.
Managed::~Managed() {
    MarkDestroyed();
    lifeline->object = nullptr;
    lifeline->RemoveWatcher();
}

// Keeps the first number when called twice, as FreeUnowned and then the destructor do. Numbers
// start at 1, since 0 means alive. With five deaths so far Moment gives 5, and the next object to
// die gets 6, so it counts as alive at 5.
void Managed::MarkDestroyed() {
    if (lifeline->IsAlive()) {
        lifeline->diedAt = ++deaths;
    }
}

void Managed::HandOverToOwners(Managed& object) {
    object.lifeline->madeByHandle = true;
}

void Managed::FreeUnowned() {
    // Repeats because deleting one object can drop the last owner of another, which then lands in
    // a new batch.
    for (auto batch = Unowned().Take(); !batch.empty(); batch = Unowned().Take()) {
        for (Lifeline* lifeline : batch) {
            // Cleared before the owners are checked, so that an object that has found a new owner
            // can be queued again later.
            lifeline->queued = false;
            // It may have found a new owner since it was queued.
            if (lifeline->owners == 0 && !lifeline->IsFreed()) {
                // Marked before the delete, so that watching handles already test false while the
                // destructors of derived classes run.
                lifeline->object->MarkDestroyed();
                delete lifeline->object;
            }
            lifeline->RemoveWatcher();
        }
    }
}

Lifeline* LifelineOf(const Managed* object) {
    return object ? &object->GetLifeline() : nullptr;
}

void ThrowEmptyHandle() {
    throw std::logic_error("followed a handle that is empty, or whose target is gone");
}

OwningHandle::OwningHandle(const void* object, Lifeline* lifeline) : target(const_cast<void*>(object)), line(lifeline) {
    if (line) {
        line->AddOwner();
    }
}

OwningHandle::OwningHandle(const OwningHandle& other) : OwningHandle(other.target, other.line) {}

OwningHandle::OwningHandle(OwningHandle&& other) noexcept
    : target(std::exchange(other.target, nullptr)), line(std::exchange(other.line, nullptr)) {}

// The parameter is already a copy or a moved handle. After the swap it carries the old target and
// releases it on return.
OwningHandle& OwningHandle::operator=(OwningHandle other) noexcept {
    std::swap(target, other.target);
    std::swap(line, other.line);
    return *this;
}

OwningHandle::~OwningHandle() {
    if (line) {
        line->RemoveOwner();
    }
}

WatchingHandle::WatchingHandle(const void* object, Lifeline* lifeline)
    : target(const_cast<void*>(object)), line(lifeline) {
    if (line) {
        line->AddWatcher();
    }
}

WatchingHandle::WatchingHandle(const WatchingHandle& other) : WatchingHandle(other.target, other.line) {}

WatchingHandle::WatchingHandle(WatchingHandle&& other) noexcept
    : target(std::exchange(other.target, nullptr)), line(std::exchange(other.line, nullptr)) {}

WatchingHandle& WatchingHandle::operator=(WatchingHandle other) noexcept {
    std::swap(target, other.target);
    std::swap(line, other.line);
    return *this;
}

WatchingHandle::~WatchingHandle() {
    if (line) {
        line->RemoveWatcher();
    }
}
