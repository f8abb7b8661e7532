#include "engine/base/Event.h"

#include <algorithm>
#include <vector>

/// A raise shares the list it began with; a change made meanwhile goes to a copy.
struct EventBase::Listeners {
    struct Entry {
        WatchingHandle listener;
        MethodKey key;
        Call call;
        /// A method subscribed by Subscribe(listener, method), instead of a call.
        void* target = nullptr;
        MethodCall method = nullptr;

        bool IsDead() const { return !listener.GetLifeline()->IsAlive(); }
    };

    static std::vector<Entry>& ForChange(std::shared_ptr<Listeners>& shared) {
        if (!shared) {
            shared = std::make_shared<Listeners>();
        } else if (shared.use_count() > 1) {
            shared = std::make_shared<Listeners>(*shared);
        }
        return shared->entries;
    }

    static void Add(std::shared_ptr<Listeners>& shared, Entry entry) {
        if (!entry.listener.GetLifeline()) {
            ThrowEmptyHandle();
        }
        auto& entries = ForChange(shared);
        if (entries.size() == entries.capacity()) {
            std::erase_if(entries, [](const auto& entry) { return entry.IsDead(); });
        }
        entries.push_back(std::move(entry));
    }

    std::vector<Entry> entries;
};

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) = default;
EventBase& EventBase::operator=(const EventBase&) = default;
EventBase::~EventBase() = default;

bool EventBase::HasListeners() const {
    return listeners && !std::ranges::all_of(listeners->entries, &Listeners::Entry::IsDead);
}

void EventBase::Clear() {
    listeners.reset();
}

void EventBase::UnsubscribeAll(const Managed* listener) {
    if (listeners) {
        std::erase_if(Listeners::ForChange(listeners),
                      [&](const auto& entry) { return entry.listener.GetLifeline() == LifelineOf(listener); });
    }
}

void EventBase::Add(Lifeline* listener, const MethodKey& key, Call call) {
    Listeners::Add(listeners, {WatchingHandle(nullptr, listener), key, std::move(call)});
}

void EventBase::Add(Lifeline* listener, const MethodKey& key, void* target, MethodCall call) {
    Listeners::Add(listeners, {WatchingHandle(nullptr, listener), key, {}, target, call});
}

void EventBase::Remove(const Lifeline* listener, const MethodKey& key) {
    if (!listeners) {
        return;
    }
    auto& entries = Listeners::ForChange(listeners);
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) {
        return entry.listener.GetLifeline() == listener && entry.key == key;
    });
    if (last != entries.rend()) {
        entries.erase(std::prev(last.base()));
    }
}

void EventBase::Raise(void* arguments) const {
    if (!listeners) {
        return;
    }
    const std::shared_ptr<const Listeners> standing = listeners;
    const std::uint64_t began = Lifeline::Moment();
    for (const Listeners::Entry& entry : standing->entries) {
        const Lifeline& listener = *entry.listener.GetLifeline();
        if (listener.WasAliveAt(began) && !listener.IsFreed()) {
            if (entry.method) {
                entry.method(entry.target, entry.key, arguments);
            } else {
                entry.call(arguments);
            }
        }
    }
}
