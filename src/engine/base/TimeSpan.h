#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// A length of time, positive or negative, in ticks of 100 ns. Arithmetic saturates at Min() and Max().
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan Min() { return FromTicks(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan Max() { return FromTicks(std::numeric_limits<std::int64_t>::max()); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.ticks = ticks;
        return span;
    }

    /// These round to the nearest millisecond.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    /// An XML Schema duration such as "P1DT2H30M". A year counts 365 days and a month 30.
    static std::optional<TimeSpan> ParseXml(std::string_view text);
    /// Never ends in a bare "T"; zero is "PT0S".
    std::string ToXml() const;

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The fields of "days, hours:minutes:seconds", each with the span's sign.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks % kTicksPerDay / kTicksPerHour); }
    int Minutes() const { return static_cast<int>(ticks % kTicksPerHour / kTicksPerMinute); }
    int Seconds() const { return static_cast<int>(ticks % kTicksPerMinute / kTicksPerSecond); }
    int Milliseconds() const { return static_cast<int>(ticks % kTicksPerSecond / kTicksPerMillisecond); }

    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }
    /// TotalSeconds without its fraction, saturating: the span to DateTime::Max() does not fit an int.
    int WholeSeconds() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan operator*(double factor) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};
