/*
 * Converts spans of time between ticks, fractional units and XML durations such as "P1DT2H", and
 * does arithmetic on them. Sums and products are formed in 128 bits and then pass through
 * Saturated, so a result out of range becomes the longest or shortest span instead of wrapping
 * round. Parsing differs on purpose: a duration too long to hold is refused.
 */
#include "engine/base/TimeSpan.h"

#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/base/TextScanner.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <span>

namespace {

struct DurationField {
    std::string_view letter;
    std::int64_t ticks;
    /// Months fold into years: twelve of them make a year of 365 days, the rest count 30 days each.
    bool isMonths = false;
};

constexpr std::int64_t kTicksPerYear = 365 * TimeSpan::kTicksPerDay;
constexpr std::int64_t kTicksPerMonth = 30 * TimeSpan::kTicksPerDay;

constexpr DurationField kDateFields[] = {
    {"Y", kTicksPerYear}, {"M", kTicksPerMonth, true}, {"D", TimeSpan::kTicksPerDay}};

// Fourteen months make one year and two months, so 365 + 60 = 425 days. The 128 bits are needed
// because a count may be as large as an int64 before it is multiplied.
__int128 FieldTicks(const DurationField& field, std::int64_t count) {
    if (field.isMonths) {
        return static_cast<__int128>(count / 12) * kTicksPerYear + static_cast<__int128>(count % 12) * kTicksPerMonth;
    }
    return static_cast<__int128>(count) * field.ticks;
}
constexpr DurationField kTimeFields[] = {
    {"H", TimeSpan::kTicksPerHour}, {"M", TimeSpan::kTicksPerMinute}, {"S", TimeSpan::kTicksPerSecond}};

/// The sum of those of the fields that come next; none when there is no such field.
std::optional<__int128> TakeFields(TextScanner& scanner, std::span<const DurationField> fields) {
    std::optional<__int128> total;
    for (const DurationField& field : fields) {
        // Each field is tried on a copy, so digits that belong to a later letter are not lost: in
        // "5M" the try for hours reads the 5, finds no "H" and is dropped, and the try for minutes
        // starts at the 5 again. Fields out of order, or with a count that overflows, stay unread,
        // and ParseXml then refuses the text.
        TextScanner ahead = scanner;
        const std::optional<std::int64_t> count = ParseInt64(ahead.TakeDigits());
        const std::int64_t fraction = field.letter == "S" ? ahead.TakeFraction(field.ticks) : 0;
        if (count && ahead.Take(field.letter)) {
            total = total.value_or(0) + FieldTicks(field, *count) + fraction;
            scanner = ahead;
        }
    }
    return total;
}

TimeSpan Saturated(__int128 ticks) {
    return TimeSpan::FromTicks(
        static_cast<std::int64_t>(Clamp<__int128>(ticks, TimeSpan::Min().Ticks(), TimeSpan::Max().Ticks())));
}

// Rounds to whole units first. The clamp, which also catches infinities, comes before the cast,
// since converting a double that the integer type cannot hold is undefined. Its bound lies beyond
// the int64 range, so Saturated still sees such a count as too large.
TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    constexpr double kBeyondAnySpan = 0x1p64;
    if (std::isnan(count)) {
        return {};
    }
    return Saturated(static_cast<__int128>(Clamp(std::round(count), -kBeyondAnySpan, kBeyondAnySpan)) * ticksPerUnit);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Going through milliseconds means that finer parts are rounded away: 0.0004 seconds is 0.4
    // milliseconds and gives 0.
    return FromMilliseconds(seconds * (kTicksPerSecond / kTicksPerMillisecond));
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromMilliseconds(minutes * (kTicksPerMinute / kTicksPerMillisecond));
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromMilliseconds(hours * (kTicksPerHour / kTicksPerMillisecond));
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromMilliseconds(days * (kTicksPerDay / kTicksPerMillisecond));
}

std::optional<TimeSpan> TimeSpan::ParseXml(std::string_view text) {
    const std::string trimmed = Trim(text);
    TextScanner scanner(trimmed);
    const bool isNegative = scanner.Take("-");
    if (!scanner.Take("P")) {
        return std::nullopt;
    }
    std::optional<__int128> total = TakeFields(scanner, kDateFields);
    if (scanner.Take("T")) {
        const std::optional<__int128> time = TakeFields(scanner, kTimeFields);
        // A "T" must be followed by at least one time field. Otherwise the total is dropped, even
        // if there was a date, so "P1DT" is refused.
        total = time ? total.value_or(0) + *time : time;
    }
    // The total is still without its sign here. It is missing for a bare "P".
    if (!total || !scanner.IsAtEnd() || *total > Max().Ticks()) {
        return std::nullopt;
    }
    return Saturated(isNegative ? -*total : *total);
}

std::string TimeSpan::ToXml() const {
    // Leaves out fields that are zero and drops their signs, as the one sign of the duration
    // stands before the "P".
    const auto field = [](int count, char letter) {
        return count == 0 ? std::string() : std::to_string(std::abs(count)) + letter;
    };
    std::string time = field(Hours(), 'H') + field(Minutes(), 'M');
    if (const std::int64_t fraction = std::abs(ticks % kTicksPerSecond); fraction != 0) {
        time += fmt::format("{}.{:07}", std::abs(Seconds()), fraction);
        // Removes the trailing zeros: "1.5000000" becomes "1.5". The fraction is not zero here, so
        // this stops before the point.
        time.erase(time.find_last_not_of('0') + 1);
        time += 'S';
    } else {
        // A span of zero still needs one field and is written "PT0S". Whole days leave the time
        // empty, which also drops the "T": "P2D".
        time += ticks == 0 ? "0S" : field(Seconds(), 'S');
    }
    return (ticks < 0 ? "-P" : "P") + field(Days(), 'D') + (time.empty() ? "" : "T" + time);
}

int TimeSpan::WholeSeconds() const {
    // Integer division drops the fraction towards zero, so -1.5 seconds gives -1.
    const std::int64_t seconds = ticks / kTicksPerSecond;
    return RoundToInt(static_cast<double>(seconds));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return Saturated(static_cast<__int128>(ticks) + other.ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return Saturated(static_cast<__int128>(ticks) - other.ticks);
}

TimeSpan TimeSpan::operator*(double factor) const {
    // The unit is a single tick, so the product is rounded to whole ticks.
    return FromUnits(static_cast<double>(ticks) * factor, 1);
}
