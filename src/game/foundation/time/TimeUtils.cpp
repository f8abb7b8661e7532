/*
 * Turns times and durations into numbers and localised text. The GetTimeStringIn functions pick a
 * single unit and round up, while FormatTime splits a duration over several units and rounds down.
 * Both end in GetTimeString, which sets the amount before fetching the text that uses it.
 * FormatCountdown rounds up to whole seconds first, so FormatTime has no fraction left to drop.
 */
#include "game/foundation/time/TimeUtils.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "game/foundation/localisation/LocalizationUtils.h"

namespace Utils::TimeUtils {
namespace {

/// An ISO week belongs to the year that its Thursday is in.
DateTime ThursdayOfWeek(DateTime time) {
    constexpr int kMondayToThursday = 3;
    // Counts from Monday, with Sunday as 0: Sunday becomes (0 + 7 - 1) % 7 = 6, and 3 - 6 moves it
    // back three days to the Thursday of the same week.
    const int daysSinceMonday = (static_cast<int>(time.Weekday()) + DAYS_IN_WEEK - 1) % DAYS_IN_WEEK;
    return time.AddDays(kMondayToThursday - daysSinceMonday);
}

}  // namespace

std::int64_t GetMillisecondsSinceEpoch(DateTime dateTime) {
    return (dateTime - EPOCH).Ticks() / TimeSpan::kTicksPerMillisecond;
}

TimeSpan UtcOffset(DateTime dateTime) {
    return Clock::UtcOffset(dateTime);
}

int GetIso8601WeekOfYear(DateTime time) {
    return (ThursdayOfWeek(time).DayOfYear() - 1) / DAYS_IN_WEEK + 1;
}

std::string GetIso8601YearWeek(DateTime time) {
    // The year has to be the Thursday's, not the date's own: Friday 1 January 2021 has its
    // Thursday on day 366 of 2020, so the week is (366 - 1) / 7 + 1 = 53 and the result is 202053.
    return fmt::format("{}{:02}", ThursdayOfWeek(time).Year(), GetIso8601WeekOfYear(time));
}

std::string GetTimeString(int amount, std::string_view stringToken, TimeUnitStringFormat format) {
    const std::string suffix = format == TimeUnitStringFormat::Normal ? "" : EnumName(format);
    LocalizationUtils::SetTempReplacementText("amount", amount);
    return LocalizationUtils::Get(std::string(stringToken) + suffix);
}

std::string GetTimeStringInMinutes(float secs, TimeUnitStringFormat format) {
    return GetTimeString(CeilToInt(secs / SECONDS_IN_MINUTE), "AmountMinutes", format);
}

std::string GetTimeStringInHours(float secs, TimeUnitStringFormat format) {
    return GetTimeString(CeilToInt(secs / SECONDS_IN_HOUR), "AmountHours", format);
}

std::string GetTimeStringInMinutesOrSeconds(float secs, TimeUnitStringFormat format) {
    // The comparison is strict: 60 seconds stays 60 seconds, while 61 becomes 2 minutes by
    // rounding up.
    return secs > SECONDS_IN_MINUTE ? GetTimeStringInMinutes(secs, format)
                                    : GetTimeString(CeilToInt(secs), "AmountSeconds", format);
}

std::string GetTimeStringInMinutesOrHours(float secs, TimeUnitStringFormat format) {
    return secs > SECONDS_IN_HOUR ? GetTimeStringInHours(secs, format) : GetTimeStringInMinutes(secs, format);
}

std::string GetTimeStringInHoursOrMinutesOrSeconds(float secs, TimeUnitStringFormat format) {
    return secs > SECONDS_IN_HOUR ? GetTimeStringInHours(secs, format) : GetTimeStringInMinutesOrSeconds(secs, format);
}

std::string GetTimeStringInDaysOrHoursOrMinutes(float secs, TimeUnitStringFormat format) {
    return secs > SECONDS_IN_DAY ? GetTimeString(CeilToInt(secs / SECONDS_IN_DAY), "AmountDays", format)
                                 : GetTimeStringInMinutesOrHours(secs, format);
}

}  // namespace Utils::TimeUtils

std::string TimeFormatUtils::FormatTime(float seconds, int timeUnitCount, bool includeTrailingZeros,
                                        bool includeSeconds, Utils::TimeUnitStringFormat format) {
    using namespace Utils::TimeUtils;
    constexpr std::pair<int, const char*> kUnits[] = {
        {SECONDS_IN_DAY, "AmountDays"}, {SECONDS_IN_HOUR, "AmountHours"}, {SECONDS_IN_MINUTE, "AmountMinutes"}};

    std::vector<std::string> parts;
    double secondsLeft = seconds;
    const auto wantsMore = [&] { return parts.empty() || secondsLeft > 0 || includeTrailingZeros; };
    for (const auto& [unitSeconds, token] : kUnits) {
        const int amount = FloorToInt(secondsLeft / unitSeconds);
        // Leading units below 1 are skipped, but a zero after the first shown unit is kept while
        // time remains: 3605 seconds, with three units allowed, give 1 hour, 0 minutes and 5
        // seconds.
        if (parts.empty() ? amount < 1 : !wantsMore()) {
            continue;
        }
        secondsLeft -= static_cast<double>(unitSeconds) * amount;
        parts.push_back(GetTimeString(amount, token, format));
        if (std::ssize(parts) >= timeUnitCount) {
            return Join(parts, " ");
        }
    }
    // Having no parts yet also counts as wanting more, so 0 seconds still gives a text. Without
    // includeSeconds, anything under a minute gives an empty string.
    if (includeSeconds && wantsMore()) {
        parts.push_back(GetTimeString(FloorToInt(secondsLeft), "AmountSeconds", format));
    }
    return Join(parts, " ");
}

int TimeFormatUtils::CountdownSeconds(double secondsLeft) {
    // Rounding up keeps 0.2 seconds at 1, so 0 appears only once the time has run out; negative
    // values become 0.
    return std::max(0, static_cast<int>(std::ceil(secondsLeft)));
}

std::string TimeFormatUtils::FormatCountdown(double secondsLeft) {
    constexpr int kUnits = 3;
    return FormatTime(static_cast<float>(CountdownSeconds(secondsLeft)), kUnits, true, true,
                      Utils::TimeUnitStringFormat::OneLetterAbbreviation);
}

std::string TimeUtilsEx::FormatHHMMSS(TimeSpan time, bool isNegativeDisallowed) {
    const TimeSpan shown = isNegativeDisallowed ? std::max(time, TimeSpan::Zero()) : time;
    return fmt::format("{:02}:{:02}:{:02}", shown.Hours(), shown.Minutes(), shown.Seconds());
}

double TimeUtilsEx::GetDurationInHoursBetweenTimestamps(std::int64_t startTime, std::int64_t endTime) {
    // Dividing as doubles keeps the fraction: 5400000 milliseconds are 1.5 hours. An end before
    // the start gives a negative result.
    return (static_cast<double>(endTime) - static_cast<double>(startTime)) / MILLISECONDS_IN_ONE_HOUR;
}
