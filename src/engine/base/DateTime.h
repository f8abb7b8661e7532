#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

NAMED_ENUM(DateTimeKind, Unspecified, Utc, Local);
NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A date and time of day in the years 1 to 9999, in ticks of 100 ns. It starts as Min().
///
/// Comparing and subtracting look at the ticks only, never at the kind. Arithmetic saturates at Min() and Max().
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Utc);

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch();
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime FromEpochMilliseconds(std::int64_t milliseconds);
    static DateTime FromEpochSeconds(std::int64_t seconds);
    static int DaysInMonth(int year, int month);

    /// An XML Schema date or date-time. With "Z" or an offset the result is Utc, otherwise Unspecified, as written.
    static std::optional<DateTime> ParseXml(std::string_view text);
    /// "2024-03-09T17:05:00", with a fraction when there is one, and "Z" or the offset as the kind has it.
    std::string ToXml() const;
    /// Replaces yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, ss, fff and tt (names in English).
    /// Everything else, and what stands in single quotes, is copied.
    std::string Format(std::string_view pattern) const;

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    /// Both take the clock time as UTC, whatever the kind.
    std::int64_t EpochMilliseconds() const;
    std::int64_t EpochSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    DayOfWeek Weekday() const;
    /// From 1.
    int DayOfYear() const;
    /// The midnight that starts this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    /// The same clock time under another kind.
    DateTime WithKind(DateTimeKind newKind) const { return FromTicks(ticks, newKind); }
    /// Converts by the zone of Clock. An Unspecified time is taken as the opposite of what is asked for.
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};
