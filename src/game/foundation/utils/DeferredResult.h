/*
 * Holds a value that arrives later. SetResult stores it and notifies listeners through
 * OnResultEvent, while IsReady lets others poll before they read it.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/Event.h"

/// A result that is not there yet.
template <class T = void>
class DeferredResult {
public:
    bool IsReady() const { return result.has_value(); }

    const T& Result() const {
        if (!result) {
            throw std::logic_error("Cannot query a result which does not yet exist");
        }
        return *result;
    }

    void SetResult(T value) {
        // Stored before the event fires, so a listener that calls Result finds the value.
        result = std::move(value);
        OnResultEvent.Fire(*result);
    }

    Event<const T&> OnResultEvent;

private:
    std::optional<T> result;
};

// With no value to hold, a flag records completion and the event carries no argument.
template <>
class DeferredResult<void> {
public:
    bool IsReady() const { return isReady; }

    void SetResult() {
        isReady = true;
        OnResultEvent.Fire();
    }

    Event<> OnResultEvent;

private:
    bool isReady = false;
};
