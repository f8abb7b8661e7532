#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/base/Handles.h"

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    bool HasListeners() const;
    void UnsubscribeAll(const Managed* listener);
    void Clear();

protected:
    /// A pointer to a method, as bytes that can be compared.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    using Call = std::function<void(void* arguments)>;
    /// Calls the method that `key` holds on `listener`. A plain function for each class and method, where a Call
    /// would bring a wrapper class of its own.
    using MethodCall = void (*)(void* listener, const MethodKey& key, void* arguments);

    EventBase();
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&);
    ~EventBase();

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    void Add(Lifeline* listener, const MethodKey& key, Call call);
    void Add(Lifeline* listener, const MethodKey& key, void* target, MethodCall call);
    void Remove(const Lifeline* listener, const MethodKey& key);
    void Raise(void* arguments) const;

private:
    struct Listeners;
    std::shared_ptr<Listeners> listeners;
};

/// Tells listeners that something happened.
///  - A raise calls the listeners as they stood when it began, in order, even those that leave or die meanwhile.
///  - It keeps no listener alive, skips those already dead, and does not allocate.
///  - A listener takes all of the event's arguments, or none. It may be subscribed twice.
template <class... Arguments>
class Event : public EventBase {
public:
    template <class Listener, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Listener* listener, Method method) {
        Add(LifelineOf(listener), KeyOf(method), const_cast<void*>(static_cast<const void*>(listener)),
            &CallMethod<Listener, Method>);
    }

    /// Calls `function` for as long as `owner` lives, or until UnsubscribeAll(owner).
    void Subscribe(const Managed* owner, std::function<void(Arguments...)> function) {
        Add(LifelineOf(owner), {},
            [function = std::move(function)](void* arguments) { std::apply(function, Unpack(arguments)); });
    }

    /// Removes the last subscription of this pair, if there is one.
    template <class Listener, class Method>
    void Unsubscribe(Listener* listener, Method method) {
        Remove(LifelineOf(listener), KeyOf(method));
    }

    void Fire(Arguments... arguments) const {
        Packed packed(arguments...);
        Raise(&packed);
    }

private:
    using Packed = std::tuple<Arguments&...>;
    static Packed& Unpack(void* arguments) { return *static_cast<Packed*>(arguments); }

    template <class Listener, class Method>
    static void CallMethod(void* target, const MethodKey& key, void* arguments) {
        Method method = nullptr;
        std::memcpy(&method, key.data(), sizeof(method));
        Listener* listener = static_cast<Listener*>(target);
        if constexpr (std::is_invocable_v<Method, Listener*, Arguments&...>) {
            std::apply([&](Arguments&... values) { (listener->*method)(values...); }, Unpack(arguments));
        } else {
            (listener->*method)();
        }
    }
};
