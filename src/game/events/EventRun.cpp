/*
 * Derives the remaining time of an event run from its optional end; hours build on seconds and
 * seconds on the time span, so the missing end and the floor at zero are handled once, in
 * TimeLeft.
 */
#include "game/events/EventRun.h"

#include "engine/base/TimeSpan.h"
#include "game/gamedata/time/TimeGroupDescription.h"

namespace {

constexpr double kSecondsPerHour = 3600;

}  // namespace

namespace EventRun {

std::optional<DateTime> End(const TimeGroupDescription* times, DateTime start) {
    return times ? times->GetActiveEndDateTime(start) : std::nullopt;
}

bool IsOver(std::optional<DateTime> end, DateTime now) {
    // The end itself no longer belongs to the run: at exactly `end` it is over.
    return !end || now >= *end;
}

std::optional<TimeSpan> TimeLeft(std::optional<DateTime> end, DateTime now) {
    if (!end) {
        return std::nullopt;
    }
    // A past end gives an empty span, not a missing one.
    return *end > now ? *end - now : TimeSpan();
}

std::optional<double> SecondsLeft(std::optional<DateTime> end, DateTime now) {
    const std::optional<TimeSpan> left = TimeLeft(end, now);
    return left ? std::optional(left->TotalSeconds()) : std::nullopt;
}

std::optional<double> HoursLeft(std::optional<DateTime> end, DateTime now) {
    const std::optional<double> seconds = SecondsLeft(end, now);
    return seconds ? std::optional(*seconds / kSecondsPerHour) : std::nullopt;
}

}  // namespace EventRun
