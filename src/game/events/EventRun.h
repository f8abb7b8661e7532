#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

class TimeGroupDescription;

/// One run of a timed event, from the start that the player's item of it keeps.
namespace EventRun {

/// When the run of the event's times that began at `start` ends; none without times, or for a run they do not hold.
std::optional<DateTime> End(const TimeGroupDescription* times, DateTime start);
/// A run without an end is over.
bool IsOver(std::optional<DateTime> end, DateTime now);
/// Never below 0; none without an end.
std::optional<TimeSpan> TimeLeft(std::optional<DateTime> end, DateTime now);
std::optional<double> SecondsLeft(std::optional<DateTime> end, DateTime now);
std::optional<double> HoursLeft(std::optional<DateTime> end, DateTime now);

}  // namespace EventRun
