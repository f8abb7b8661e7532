#include "engine/base/DateTime.h"

#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/base/TextScanner.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr std::int64_t kDaysBeforeEpoch = 719'162;
constexpr std::int64_t kDaysInAll = 3'652'059;
constexpr std::int64_t kEpochTicks = kDaysBeforeEpoch * TimeSpan::kTicksPerDay;
constexpr std::int64_t kMaxTicks = kDaysInAll * TimeSpan::kTicksPerDay - 1;

constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

chrono::sys_days DayOf(DateTime time) {
    return chrono::sys_days(chrono::days(time.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeEpoch));
}

bool DateExists(int year, int month, int day) {
    return year >= 1 && year <= kLastYear && month >= 1 && month <= kMonthsPerYear && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

bool TimeExists(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

TimeSpan ClockTime(int hour, int minute, int second) {
    return TimeSpan::FromTicks(hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                               second * TimeSpan::kTicksPerSecond);
}

/// The separator and two digits; `missing` when they do not come next.
int TakeField(TextScanner& scanner, std::string_view separator, int missing) {
    TextScanner ahead = scanner;
    const std::optional<int> number = ahead.Take(separator) ? ahead.TakeNumber(2) : std::nullopt;
    if (!number || (separator == "-" && TextScanner(ahead).Take(":"))) {
        return missing;
    }
    scanner = ahead;
    return *number;
}

/// "hh:mm:ss.fff", of which "24:00:00" is the end of the day.
std::optional<TimeSpan> TakeTimeOfDay(TextScanner& scanner) {
    const int hour = TakeField(scanner, "", -1);
    const int minute = TakeField(scanner, ":", -1);
    const int second = TakeField(scanner, ":", -1);
    const std::int64_t fraction = scanner.TakeFraction(TimeSpan::kTicksPerSecond);
    const bool isEndOfDay = hour == 24 && minute == 0 && second == 0 && fraction == 0;
    if (!TimeExists(hour, minute, second) && !isEndOfDay) {
        return std::nullopt;
    }
    return ClockTime(hour, minute, second) + TimeSpan::FromTicks(fraction);
}

std::optional<TimeSpan> TakeZoneOffset(TextScanner& scanner) {
    if (scanner.Take("Z")) {
        return TimeSpan::Zero();
    }
    const bool isBehind = scanner.Take("-");
    const int hours = TakeField(scanner, isBehind ? "" : "+", -1);
    const int minutes = TakeField(scanner, ":", -1);
    if (!TimeExists(hours, minutes, 0)) {
        return std::nullopt;
    }
    return isBehind ? -ClockTime(hours, minutes, 0) : ClockTime(hours, minutes, 0);
}

/// What a run of one letter stands for; the run itself when it is no pattern.
std::string FormatRun(DateTime time, std::string_view run) {
    constexpr int kNoon = 12;
    constexpr int kShortName = 3;
    const int length = static_cast<int>(run.size());
    const auto name = [length](std::string_view full) {
        return std::string(length == kShortName ? full.substr(0, kShortName) : full);
    };
    switch (run.front()) {
        case 'y':
            return ZeroPadded(length <= 2 ? time.Year() % 100 : time.Year(), length);
        case 'M':
            return length >= kShortName ? name(kMonthNames[time.Month() - 1]) : ZeroPadded(time.Month(), length);
        case 'd':
            return length >= kShortName ? name(EnumName(time.Weekday())) : ZeroPadded(time.Day(), length);
        case 'H':
            return ZeroPadded(time.Hour(), length);
        case 'h':
            return ZeroPadded((time.Hour() + kNoon - 1) % kNoon + 1, length);
        case 'm':
            return ZeroPadded(time.Minute(), length);
        case 's':
            return ZeroPadded(time.Second(), length);
        case 'f':
            return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, run.size());
        case 't':
            return time.Hour() < kNoon ? "AM" : "PM";
        default:
            return std::string(run);
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    if (!DateExists(year, month, day) || !TimeExists(hour, minute, second)) {
        throw std::out_of_range(fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    ticks = kEpochTicks + date.time_since_epoch().count() * TimeSpan::kTicksPerDay +
            ClockTime(hour, minute, second).Ticks();
}

DateTime DateTime::Max() {
    return FromTicks(kMaxTicks, DateTimeKind::Unspecified);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(kEpochTicks);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime time;
    time.ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    time.kind = kind;
    return time;
}

DateTime DateTime::FromEpochMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::FromEpochSeconds(std::int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::ParseXml(std::string_view text) {
    const std::string trimmed = Trim(text);
    TextScanner scanner(trimmed);
    const int year = scanner.TakeNumber(4).value_or(0);
    const int month = TakeField(scanner, "-", 1);
    const int day = TakeField(scanner, "-", 1);
    const std::optional<TimeSpan> timeOfDay = scanner.Take("T") ? TakeTimeOfDay(scanner) : TimeSpan::Zero();
    if (!DateExists(year, month, day) || !timeOfDay) {
        return std::nullopt;
    }
    const DateTime written = DateTime(year, month, day) + *timeOfDay;
    if (scanner.IsAtEnd()) {
        return written.WithKind(DateTimeKind::Unspecified);
    }
    const std::optional<TimeSpan> offset = TakeZoneOffset(scanner);
    return offset && scanner.IsAtEnd() ? std::optional(written - *offset) : std::nullopt;
}

std::string DateTime::ToXml() const {
    std::string text = Format("yyyy-MM-ddTHH:mm:ss");
    if (ticks % TimeSpan::kTicksPerSecond != 0) {
        text += Format(".fffffff");
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (kind == DateTimeKind::Local) {
        const TimeSpan offset = Clock::UtcOffset(*this);
        return fmt::format("{}{}{:02}:{:02}", text, offset < TimeSpan::Zero() ? '-' : '+', std::abs(offset.Hours()),
                           std::abs(offset.Minutes()));
    }
    return kind == DateTimeKind::Utc ? text + "Z" : text;
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    bool isQuoted = false;
    while (!pattern.empty()) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        if (run == "'") {
            isQuoted = !isQuoted;
        } else {
            text += isQuoted ? std::string(run) : FormatRun(*this, run);
        }
    }
    return text;
}

std::int64_t DateTime::EpochMilliseconds() const {
    return (ticks - kEpochTicks) / TimeSpan::kTicksPerMillisecond;
}

std::int64_t DateTime::EpochSeconds() const {
    return (ticks - kEpochTicks) / TimeSpan::kTicksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

DayOfWeek DateTime::Weekday() const {
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int count) const {
    const std::int64_t monthIndex = std::int64_t{count} + Year() * kMonthsPerYear + Month() - 1;
    const int year = static_cast<int>(monthIndex / kMonthsPerYear);
    if (year < 1 || year > kLastYear) {
        return (year < 1 ? Min() : Max()).WithKind(kind);
    }
    const int month = static_cast<int>(monthIndex % kMonthsPerYear) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
    return AddMonths(std::clamp(count, -kLastYear, kLastYear) * kMonthsPerYear);
}

DateTime DateTime::ToUtc() const {
    return kind == DateTimeKind::Utc ? *this : (*this - Clock::UtcOffset(*this)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    return (*this + Clock::UtcOffset(WithKind(DateTimeKind::Utc))).WithKind(DateTimeKind::Local);
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks((TimeSpan::FromTicks(ticks) + span).Ticks(), kind);
}
