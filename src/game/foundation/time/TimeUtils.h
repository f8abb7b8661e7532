#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"

namespace Utils {

NAMED_ENUM(TimeUnitStringFormat, Normal, Short, OneLetterAbbreviation);

namespace TimeUtils {

inline constexpr int SECONDS_IN_MINUTE = 60;
inline constexpr int SECONDS_IN_HOUR = 3600;
inline constexpr int SECONDS_IN_DAY = 86400;
inline constexpr int SECONDS_IN_WEEK = 604800;
inline constexpr int MINUTES_IN_HOUR = 60;
inline constexpr int MINUTES_IN_DAY = 1440;
inline constexpr int MINUTES_IN_WEEK = 10080;
inline constexpr int DAYS_IN_WEEK = 7;
inline const DateTime EPOCH = DateTime::UnixEpoch();

/// Truncated toward zero.
std::int64_t GetMillisecondsSinceEpoch(DateTime dateTime);
TimeSpan UtcOffset(DateTime dateTime);
int GetIso8601WeekOfYear(DateTime time);
/// The week's ISO year and number, as in "202501".
std::string GetIso8601YearWeek(DateTime time);

/// The localised text `stringToken`, in the given format, with the amount filled in.
std::string GetTimeString(int amount, std::string_view stringToken, TimeUnitStringFormat format);

// A duration in one unit, rounded up. A larger unit is taken once the duration is longer than one of it.
std::string GetTimeStringInMinutes(float secs, TimeUnitStringFormat format);
std::string GetTimeStringInHours(float secs, TimeUnitStringFormat format);
std::string GetTimeStringInMinutesOrSeconds(float secs, TimeUnitStringFormat format);
std::string GetTimeStringInMinutesOrHours(float secs, TimeUnitStringFormat format);
std::string GetTimeStringInHoursOrMinutesOrSeconds(float secs, TimeUnitStringFormat format);
std::string GetTimeStringInDaysOrHoursOrMinutes(float secs, TimeUnitStringFormat format);

}  // namespace TimeUtils
}  // namespace Utils

namespace TimeFormatUtils {

/// "1d 0h 5m": at most `timeUnitCount` units, from the largest that is not zero.
std::string FormatTime(float seconds, int timeUnitCount, bool includeTrailingZeros, bool includeSeconds,
                       Utils::TimeUnitStringFormat format);

/// The whole seconds that a countdown shows: rounded up, so that it reads 0 only once its moment has come, and never
/// below 0.
int CountdownSeconds(double secondsLeft);

/// The time left to an event's start or end as its menus count it down: whole seconds rounded up, in at most three
/// one-letter units with the zeros after the first kept ("1d 0h 5m", "2h 0m 9s", "59s").
std::string FormatCountdown(double secondsLeft);

}  // namespace TimeFormatUtils

namespace TimeUtilsEx {

inline constexpr int MILLISECONDS_IN_ONE_HOUR = 3600000;

/// "01:03:04". Whole days are not shown.
std::string FormatHHMMSS(TimeSpan time, bool isNegativeDisallowed);
/// Both are milliseconds since the Unix epoch.
double GetDurationInHoursBetweenTimestamps(std::int64_t startTime, std::int64_t endTime);

}  // namespace TimeUtilsEx
