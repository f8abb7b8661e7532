/*
 * Tells the time as a base, either the frozen moment or the system clock, plus whatever Advance
 * has added up. One state behind a mutex holds these and the time zone, which UtcOffset looks up
 * from the host on first need.
 */
#include "engine/base/Clock.h"

#include <unicode/timezone.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace Clock {
namespace {

struct State {
    std::mutex mutex;
    std::optional<DateTime> frozenAt;
    TimeSpan advancedBy;
    /// Null until it is set or first needed.
    std::unique_ptr<icu::TimeZone> zone;
};

State& TheClock() {
    static State state;
    return state;
}

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

}  // namespace

DateTime UtcNow() {
    State& state = TheClock();
    const std::scoped_lock lock(state.mutex);
    return (state.frozenAt ? *state.frozenAt : SystemUtcNow()) + state.advancedBy;
}

DateTime MachineUtcNow() {
    return SystemUtcNow();
}

DateTime LocalNow() {
    // UtcNow has released the mutex before ToLocal runs. The mutex is not recursive, so calling
    // UtcOffset with it held would deadlock.
    return UtcNow().ToLocal();
}

TimeSpan UtcOffset(DateTime moment) {
    State& state = TheClock();
    const std::scoped_lock lock(state.mutex);
    if (!state.zone) {
        state.zone.reset(icu::TimeZone::detectHostTimeZone());
    }
    int32_t standardMilliseconds = 0;
    int32_t summerMilliseconds = 0;
    UErrorCode status = U_ZERO_ERROR;
    state.zone->getOffset(static_cast<UDate>(moment.EpochMilliseconds()), moment.Kind() != DateTimeKind::Utc,
                          standardMilliseconds, summerMilliseconds, status);
    // The zone's standard offset and its summer time come apart: London in July gives 0 plus
    // 3,600,000 milliseconds, one hour.
    return TimeSpan::FromMilliseconds(standardMilliseconds + summerMilliseconds);
}

void Freeze(DateTime utc) {
    State& state = TheClock();
    const std::scoped_lock lock(state.mutex);
    state.frozenAt = utc.WithKind(DateTimeKind::Utc);
    // Earlier advances are dropped so that the clock shows exactly the given time: frozen at 12:00
    // and advanced by five minutes it reads 12:05, and freezing it again at 12:00 reads 12:00.
    state.advancedBy = {};
}

void Advance(TimeSpan span) {
    const std::scoped_lock lock(TheClock().mutex);
    TheClock().advancedBy += span;
}

bool SetZone(std::string_view name) {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    // ICU gives its unknown zone, not null, for a name it cannot resolve.
    if (*zone == icu::TimeZone::getUnknown()) {
        return false;
    }
    const std::scoped_lock lock(TheClock().mutex);
    TheClock().zone = std::move(zone);
    return true;
}

void Reset() {
    State& state = TheClock();
    const std::scoped_lock lock(state.mutex);
    state.frozenAt.reset();
    state.advancedBy = {};
    state.zone.reset();
}

}  // namespace Clock
