/*
 * Collects the texts of play-test events in the order they come.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/PerRun.h"

/// The plugin that films play-tests.
class PlaytestRecorder {
public:
    static PlaytestRecorder& Current();
    virtual ~PlaytestRecorder() = default;

    virtual void TrackEvent(const std::string& text) = 0;
};

/// Films nothing, and keeps the marks.
class DesktopPlaytestRecorder : public PlaytestRecorder {
public:
    void TrackEvent(const std::string& text) override { tracked.push_back(text); }

    std::vector<std::string> tracked;
};

// Stands below the desktop class, which must be complete here; inline lets several sources include
// this header without defining it twice.
inline PlaytestRecorder& PlaytestRecorder::Current() {
    return PerRun<DesktopPlaytestRecorder>();
}
