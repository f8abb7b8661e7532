#pragma once

#include "engine/base/DateTime.h"
#include "game/foundation/time/IDateTimeProvider.h"
#include "game/foundation/utils/SingletonBehaviour.h"

/// The game clock: the device's time, corrected to the server's and by the debug offset. It is read once a frame, so
/// that all decisions of a frame see the same time.
class DateTimeManager : public Utils::SingletonBehaviour<DateTimeManager>, public IDateTimeProvider {
public:
    DateTime NowUtc() override;
    /// The same instant in the device's time zone.
    DateTime Now();

    /// The debug offset, in seconds.
    float TimeOffset() const { return timeOffset; }
    void SetTimeOffset(float seconds);
    void SetServerDateTime(DateTime serverDateTime);
    /// Makes the next read take the time anew.
    void Invalidate() { isInvalidated = true; }

    /// `co_await` this. It does not wait at all for a time that has come.
    static TaskWait WaitUntilDateTimeUtc(DateTime dateTime);

    void OnStarted() override { Invalidate(); }
    void OnFrame() override { Invalidate(); }

private:
    void GetTimes();

    float timeOffset = 0;
    double serverDateTimeOffset = 0;
    DateTime nowUtc;
    bool isInvalidated = true;
};

/// The game clock's time; the device's own while there is no game clock.
DateTime NowUtc();
