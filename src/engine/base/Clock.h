#pragma once

#include "engine/base/DateTime.h"

#include <string_view>

/// The device's wall clock and time zone, which tests can take over. Like a real one it runs on across restarts of the
/// game. Every function may be called from any thread.
namespace Clock {

DateTime UtcNow();
/// The machine's own time, whatever this clock has been set to.
DateTime MachineUtcNow();
DateTime LocalNow();
/// How far the local zone is ahead of UTC at that moment, which is read as local time unless its kind is Utc.
TimeSpan UtcOffset(DateTime moment);

/// Stops the clock at that time; from then on only Advance moves it.
void Freeze(DateTime utc);
/// Moves the clock, frozen or not.
void Advance(TimeSpan span);
/// "UTC", "Europe/London" or "GMT+05:30". False, and no change, for an unknown name.
bool SetZone(std::string_view name);
/// Back to the machine's own time and zone.
void Reset();

}  // namespace Clock
