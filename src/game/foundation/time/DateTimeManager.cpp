/*
 * Caches the corrected UTC time: Invalidate marks it stale, and the next NowUtc recomputes it from
 * the device clock and both offsets.
 */
#include "game/foundation/time/DateTimeManager.h"

#include "engine/base/Clock.h"

DateTime DateTimeManager::NowUtc() {
    if (isInvalidated) {
        GetTimes();
    }
    return nowUtc;
}

DateTime DateTimeManager::Now() {
    return NowUtc().ToLocal();
}

void DateTimeManager::SetTimeOffset(float seconds) {
    timeOffset = seconds;
    Invalidate();
}

void DateTimeManager::SetServerDateTime(DateTime serverDateTime) {
    // A server time of 12:00:10 against 12:00:00 on the device stores +10.
    serverDateTimeOffset = (serverDateTime - Clock::UtcNow()).TotalSeconds();
    Invalidate();
}

TaskWait DateTimeManager::WaitUntilDateTimeUtc(DateTime dateTime) {
    // The :: picks the free function, since this static method has no object for the member
    // NowUtc.
    return Until([dateTime] { return dateTime <= ::NowUtc(); });
}

void DateTimeManager::GetTimes() {
    isInvalidated = false;
    nowUtc = Clock::UtcNow().AddSeconds(serverDateTimeOffset + timeOffset);
}

DateTime NowUtc() {
    DateTimeManager* clock = DateTimeManager::Instance();
    return clock ? clock->NowUtc() : Clock::UtcNow();
}
