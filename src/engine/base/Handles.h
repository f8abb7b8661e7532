#pragma once

// Lifetimes. What a caller may rely on:
//  - Nothing held by handle is freed before the frame ends, so on the main thread `this`, references and raw pointers
//    are good for the current frame. What is kept longer is a handle.
//  - Ptr<T> owns. Ref<T> watches, and tests false once its target has been destroyed.
//  - Both can be copied, tested and followed while T is only declared, and throw instead of following nothing.
//  - The counts are thread-safe; a single handle is not.

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

class Managed;

/// What handles know of an object. It outlives the object for as long as any handle does.
class Lifeline {
public:
    explicit Lifeline(Managed& object) : object(&object) {}

    void AddOwner();
    void RemoveOwner();
    void AddWatcher();
    void RemoveWatcher();

    bool IsAlive() const { return diedAt == 0; }
    bool IsFreed() const { return object == nullptr; }

    /// Deaths are numbered, so that an event can tell who died before it was raised.
    bool WasAliveAt(std::uint64_t moment) const { return diedAt == 0 || diedAt > moment; }
    static std::uint64_t Moment();

private:
    friend class Managed;

    Managed* object;
    std::atomic<int> owners = 0;
    std::atomic<int> watchers = 1;
    std::atomic<bool> queued = false;
    std::uint64_t diedAt = 0;
    bool madeByHandle = false;
};

/// The base of everything that is held by handle or listens to events. Objects come from Make; one that lives on the
/// stack or inside another works too, but is never freed by its handles.
class Managed {
public:
    Managed();
    Managed(const Managed&);
    Managed& operator=(const Managed&) { return *this; }
    virtual ~Managed();

    /// False once the object's destruction has been carried out.
    bool IsAlive() const { return lifeline->IsAlive(); }
    Lifeline& GetLifeline() const { return *lifeline; }

    /// Frees every object that has lost its last owner. The frame loop calls this when a frame ends.
    static void FreeUnowned();
    static void HandOverToOwners(Managed& object);

protected:
    friend class Lifecycle;
    void MarkDestroyed();

private:
    Lifeline* lifeline;
};

[[noreturn]] void ThrowEmptyHandle();

/// The lifeline of an object, or null for none. Out of line, so that each class's handles share its one copy.
Lifeline* LifelineOf(const Managed* object);

/// The lifeline of an object that may be known only by one of its interfaces.
template <class T>
Lifeline* LifelineOf(T* object) {
    if constexpr (std::is_convertible_v<T*, const Managed*>) {
        return LifelineOf(static_cast<const Managed*>(object));
    } else {
        return object ? &dynamic_cast<const Managed&>(*object).GetLifeline() : nullptr;
    }
}

/// The part of Ptr that does not depend on the target's type.
class OwningHandle {
public:
    OwningHandle() = default;
    OwningHandle(const void* object, Lifeline* lifeline);
    OwningHandle(const OwningHandle& other);
    OwningHandle(OwningHandle&& other) noexcept;
    OwningHandle& operator=(OwningHandle other) noexcept;
    ~OwningHandle();

protected:
    void* Follow() const {
        if (!line || line->IsFreed()) {
            ThrowEmptyHandle();
        }
        return target;
    }

    void* target = nullptr;
    Lifeline* line = nullptr;
};

/// The part of Ref that does not depend on the target's type.
class WatchingHandle {
public:
    WatchingHandle() = default;
    WatchingHandle(const void* object, Lifeline* lifeline);
    WatchingHandle(const WatchingHandle& other);
    WatchingHandle(WatchingHandle&& other) noexcept;
    WatchingHandle& operator=(WatchingHandle other) noexcept;
    ~WatchingHandle();

    /// The target's address, even after its death. Only for telling targets apart.
    const void* Identity() const { return target; }
    const Lifeline* GetLifeline() const { return line; }

protected:
    void* Living() const { return line && line->IsAlive() ? target : nullptr; }
    void* Follow() const {
        if (!line || line->IsFreed()) {
            ThrowEmptyHandle();
        }
        return target;
    }

    void* target = nullptr;
    Lifeline* line = nullptr;
};

/// Shares the ownership of an object. It can be made from any raw pointer, `this` included.
template <class T>
class Ptr : OwningHandle {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : OwningHandle(object, LifelineOf(object)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ptr(const Ptr<U>& other) : Ptr(static_cast<T*>(other.Get())) {}

    T* Get() const { return static_cast<T*>(target); }
    operator T*() const { return Get(); }
    T* operator->() const { return static_cast<T*>(Follow()); }
    T& operator*() const { return *static_cast<T*>(Follow()); }
};

/// Watches an object. Once that is destroyed the handle tests false and converts to null, though `->` still works until
/// the frame ends.
template <class T>
class Ref : public WatchingHandle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : WatchingHandle(object, LifelineOf(object)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ptr<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return static_cast<T*>(Living()); }
    operator T*() const { return Get(); }
    T* operator->() const { return static_cast<T*>(Follow()); }
    T& operator*() const { return *static_cast<T*>(Follow()); }
};

template <class T, class... Arguments>
Ptr<T> Make(Arguments&&... arguments) {
    Ptr<T> made = new T(std::forward<Arguments>(arguments)...);
    Managed::HandOverToOwners(*made);
    return made;
}

/// The object as a T, or null when it is none.
template <class T, class U>
auto* As(U* object) {
    return dynamic_cast<std::conditional_t<std::is_const_v<U>, const T, T>*>(object);
}

template <class T, class Handle>
    requires requires(const Handle& handle) { handle.Get(); }
auto* As(const Handle& handle) {
    return As<T>(handle.Get());
}

/// A callback that calls a method of `owner`, or a function, only while `owner` lives.
template <class Owner, class Function>
auto Bind(Owner* owner, Function function) {
    return [watched = Ref<Owner>(owner), function = std::move(function)](auto&&... arguments) mutable {
        if (!watched) {
            return;
        }
        if constexpr (std::is_member_function_pointer_v<Function>) {
            (watched.Get()->*function)(std::forward<decltype(arguments)>(arguments)...);
        } else {
            function(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

template <class T>
struct std::hash<Ptr<T>> {
    std::size_t operator()(const Ptr<T>& handle) const { return std::hash<T*>()(handle.Get()); }
};
