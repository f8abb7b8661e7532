/*
 * Finds repeating windows by arithmetic instead of listing them. A subclass gives one start near a
 * moment and a step of whole cycles; the base class moves that start by at most one cycle to reach
 * the active, next or previous window. The outcome is then checked against the optional first and
 * last dates. Values out of range give no start, and the queries pass that on as no window.
 */
#include "game/gamedata/time/TimeEveryDescription.h"

#include <algorithm>
#include <cmath>

#include "game/gamedata/descriptions/XmlFields.h"

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr double kDaysPerWeek = 7;
constexpr int kLongestMonth = 31;
constexpr int kMonthsPerYear = 12;

// Day 31 gives 30 in April and 28 or 29 in February.
int DayInMonthOf(DateTime date, int day) {
    return std::min(day, DateTime::DaysInMonth(date.Year(), date.Month()));
}

}  // namespace

void TimeEveryDescription::DeclareFields(XmlFields& fields) {
    TimeDescription::DeclareFields(fields);
    // These two dates stay UTC whatever `dateTimeKind` says, unlike the hour and minute, which go
    // through ClockToUtc.
    DeclareDate(fields, "startDate", startDate);
    DeclareDate(fields, "endDate", endDate);
}

std::optional<DateTime> TimeEveryDescription::GetActiveStartDateTime(DateTime now) const {
    const std::optional<DateTime> start = LatestStart(now);
    // The dates are checked against the start, not against `now`. A daily window from 22:00 that
    // lasts 180 minutes is still active at 00:30, even if `endDate` was midnight.
    return start && now < GetEndDateTimeFromStartTime(*start) ? IfWithinDates(*start) : std::nullopt;
}

std::optional<DateTime> TimeEveryDescription::GetUpcomingStartDateTime(DateTime now) const {
    if (endDate && now >= *endDate) {
        return std::nullopt;
    }
    // Before the first date the search begins at that date, or it would find an earlier start that
    // IfWithinDates rejects.
    const DateTime from = std::max(now, startDate.value_or(now));
    const std::optional<DateTime> start = GetAdjacentStartTime(from);
    if (!start) {
        return std::nullopt;
    }
    // With a daily start at 09:00, asking at 10:00 finds today's 09:00, which is past, and steps
    // to tomorrow. A start equal to `from` is kept, so a window that begins right on `startDate`
    // is found.
    return IfWithinDates(*start < from ? AddCycleLengthTime(*start, 1) : *start);
}

std::optional<DateTime> TimeEveryDescription::GetPrevStartDateTime(DateTime now) const {
    if (startDate && now <= *startDate) {
        return std::nullopt;
    }
    const DateTime until = std::min(now, endDate.value_or(now));
    const std::optional<DateTime> start = LatestStart(until);
    if (!start) {
        return std::nullopt;
    }
    // With a daily window from 09:00 to 11:00, asking at 10:00 gives yesterday's start, because
    // today's window is still running. At 11:00 it gives today's.
    return IfWithinDates(GetEndDateTimeFromStartTime(*start) > until ? AddCycleLengthTime(*start, -1) : *start);
}

std::optional<DateTime> TimeEveryDescription::StartOn(DateTime date, int hour, int minute) const {
    // Rejected here because adding them would roll over: minute 60 would quietly become the next
    // hour.
    if (hour < 0 || hour >= kHoursPerDay || minute < 0 || minute >= kMinutesPerHour) {
        return std::nullopt;
    }
    return ClockToUtc(date.Date().AddHours(hour).AddMinutes(minute));
}

std::optional<DateTime> TimeEveryDescription::LatestStart(DateTime moment) const {
    const std::optional<DateTime> start = GetAdjacentStartTime(moment);
    // The adjacent start may lie later in the same cycle. For an hourly window at minute 30,
    // asking at 10:10 finds 10:30 and steps back to 09:30.
    return start && *start > moment ? AddCycleLengthTime(*start, -1) : start;
}

std::optional<DateTime> TimeEveryDescription::IfWithinDates(DateTime start) const {
    // A start on `startDate` is allowed, one on `endDate` is not.
    if ((startDate && start < *startDate) || (endDate && start >= *endDate)) {
        return std::nullopt;
    }
    return start;
}

void TimeEveryHourDescription::DeclareFields(XmlFields& fields) {
    TimeEveryDescription::DeclareFields(fields);
    fields.Attribute("minute", minute);
}

std::optional<DateTime> TimeEveryHourDescription::GetAdjacentStartTime(DateTime now) const {
    return StartOn(now, now.Hour(), minute);
}

DateTime TimeEveryHourDescription::AddCycleLengthTime(DateTime moment, int count) const {
    return moment.AddHours(count);
}

void TimeOfDayDescription::DeclareFields(XmlFields& fields) {
    TimeEveryDescription::DeclareFields(fields);
    fields.Attribute("hour", hour);
    fields.Attribute("minute", minute);
}

std::optional<DateTime> TimeOfDayDescription::StartInMonth(int year, int month, int day) const {
    // Checked before the day is shortened, so that only a real month reaches DaysInMonth and a day
    // such as 40 is refused, not turned into the month's last.
    if (month < 1 || month > kMonthsPerYear || day < 1 || day > kLongestMonth) {
        return std::nullopt;
    }
    return StartOn(DateTime(year, month, std::min(day, DateTime::DaysInMonth(year, month))), hour, minute);
}

DateTime TimeOfDayDescription::AddMonthsOnDay(DateTime moment, int months, int day) const {
    const DateTime from = UtcToClock(moment);
    const DateTime to = from.AddMonths(months);
    // Restores a day that a short month cut off. For day 31, 30 April counts as on the day; one
    // month later is 30 May, which is moved by 31 - 30 = 1 to 31 May. Otherwise the start would
    // stay on the 30th.
    const bool isOnDay = from.Day() == DayInMonthOf(from, day);
    return ClockToUtc(isOnDay ? to.AddDays(DayInMonthOf(to, day) - to.Day()) : to);
}

std::optional<DateTime> TimeEveryDayDescription::GetAdjacentStartTime(DateTime now) const {
    return StartOn(now, hour, minute);
}

DateTime TimeEveryDayDescription::AddCycleLengthTime(DateTime moment, int count) const {
    return moment.AddDays(count);
}

void TimeEveryWeekDescription::DeclareFields(XmlFields& fields) {
    TimeOfDayDescription::DeclareFields(fields);
    fields.Attribute("weekDay", weekDay);
}

std::optional<DateTime> TimeEveryWeekDescription::GetAdjacentStartTime(DateTime now) const {
    const std::optional<DateTime> today = StartOn(now, hour, minute);
    // Moves within the week that runs from Sunday to Saturday, backwards or forwards. On a
    // Wednesday (3), weekday 1 gives -2 days and weekday 5 gives +2.
    return today ? today->AddDays(static_cast<double>(weekDay) - static_cast<int>(today->Weekday())) : today;
}

DateTime TimeEveryWeekDescription::AddCycleLengthTime(DateTime moment, int count) const {
    return moment.AddDays(kDaysPerWeek * count);
}

void TimeEveryMonthDescription::DeclareFields(XmlFields& fields) {
    TimeOfDayDescription::DeclareFields(fields);
    fields.Attribute("day", day, 1);
}

std::optional<DateTime> TimeEveryMonthDescription::GetAdjacentStartTime(DateTime now) const {
    return StartInMonth(now.Year(), now.Month(), day);
}

DateTime TimeEveryMonthDescription::AddCycleLengthTime(DateTime moment, int count) const {
    return AddMonthsOnDay(moment, count, day);
}

void TimeEveryYearDescription::DeclareFields(XmlFields& fields) {
    TimeOfDayDescription::DeclareFields(fields);
    fields.Attribute("month", month, 1);
    fields.Attribute("day", day, 1);
}

std::optional<DateTime> TimeEveryYearDescription::GetAdjacentStartTime(DateTime now) const {
    return StartInMonth(now.Year(), month, day);
}

DateTime TimeEveryYearDescription::AddCycleLengthTime(DateTime moment, int count) const {
    // Going by months lets a start for 29 February fall on the 28th in common years and return to
    // the 29th in leap years.
    return AddMonthsOnDay(moment, count * kMonthsPerYear, day);
}

void TimeEveryNthDayDescription::DeclareFields(XmlFields& fields) {
    TimeOfDayDescription::DeclareFields(fields);
    fields.Attribute("dayCount", dayCount, 1);
}

std::optional<DateTime> TimeEveryNthDayDescription::GetAdjacentStartTime(DateTime now) const {
    // Keeps the division below from dividing by zero and the cycles from running backwards.
    if (dayCount < 1) {
        return std::nullopt;
    }
    // Rounding down gives the cycle's first day: with `dayCount` 3, day 10 after the epoch gives 3
    // cycles, so day 9. Before 1970 it still rounds to the earlier day, -1 to -3.
    const double cycles = std::floor((now.Date() - DateTime::UnixEpoch()).TotalDays() / dayCount);
    return StartOn(DateTime::UnixEpoch().AddDays(cycles * dayCount), hour, minute);
}

DateTime TimeEveryNthDayDescription::AddCycleLengthTime(DateTime moment, int count) const {
    // Widened before multiplying, so a large `dayCount` can't overflow an int.
    return moment.AddDays(static_cast<double>(count) * dayCount);
}
