#pragma once

#include "engine/base/DateTime.h"

/// A window of time in UTC, with its start and without its end.
struct TimeFrame {
    /// Never negative.
    float GetSecondsLeft(DateTime now) const;
    /// In seconds.
    float GetDuration() const;
    float GetDurationMinutes() const;
    bool IsWithinTimeFrame(DateTime moment) const { return startDateTime <= moment && moment < endDateTime; }

    DateTime startDateTime;
    DateTime endDateTime;
};
