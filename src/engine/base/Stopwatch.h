/*
 * Sums the finished stretches of running time and adds the current one, if any, whenever it is
 * read.
 */
#pragma once

#include <optional>

#include "engine/base/Clock.h"

/// Adds up the time for which it runs.
class Stopwatch {
public:
    static Stopwatch StartNew() {
        Stopwatch stopwatch;
        stopwatch.Start();
        return stopwatch;
    }

    bool IsRunning() const { return startedAt.has_value(); }
    double Seconds() const { return earlierSeconds + (startedAt ? (Clock::UtcNow() - *startedAt).TotalSeconds() : 0); }

    void Start() {
        // Starting a running watch changes nothing, so the current stretch keeps its beginning.
        if (!startedAt) {
            startedAt = Clock::UtcNow();
        }
    }

    void Stop() {
        // The total must be taken before the start is cleared, or the current stretch would be
        // lost.
        earlierSeconds = Seconds();
        startedAt.reset();
    }

private:
    std::optional<DateTime> startedAt;
    double earlierSeconds = 0;
};
