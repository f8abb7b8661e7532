#include "game/events/EventRun.h"

#include <algorithm>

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
    return !end || now >= *end;
}

std::optional<double> SecondsLeft(std::optional<DateTime> end, DateTime now) {
    if (!end) {
        return std::nullopt;
    }
    return std::max((*end - now).TotalSeconds(), 0.0);
}

std::optional<double> HoursLeft(std::optional<DateTime> end, DateTime now) {
    const std::optional<double> seconds = SecondsLeft(end, now);
    return seconds ? std::optional(*seconds / kSecondsPerHour) : std::nullopt;
}

}  // namespace EventRun
