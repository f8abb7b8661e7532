#pragma once

#include <optional>
#include <string_view>

#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/time/TimeFrame.h"

/// Describes windows of time. Every moment that goes in or comes out is UTC.
class TimeDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    virtual DateTime GetEndDateTimeFromStartTime(DateTime start) const;
    virtual std::optional<DateTime> GetActiveStartDateTime(DateTime now) const = 0;
    virtual std::optional<DateTime> GetUpcomingStartDateTime(DateTime now) const = 0;
    /// The start of the latest window that has ended.
    virtual std::optional<DateTime> GetPrevStartDateTime(DateTime now) const = 0;

    std::optional<DateTime> GetActiveEndDateTime(DateTime now) const;
    std::optional<DateTime> GetUpcomingEndDateTime(DateTime now) const;
    std::optional<TimeFrame> GetActiveTimeFrame(DateTime now) const;
    bool IsActive(DateTime moment) const;
    bool IsUpcoming(DateTime moment) const;

    int durationMinutes = 0;
    /// Any kind but Utc reads the description's clock values as the device's local time.
    DateTimeKind dateTimeKind = DateTimeKind::Utc;

protected:
    /// Unlike other dates in the game data, a malformed one fails the reading.
    static void DeclareDate(XmlFields& fields, std::string_view attribute, std::optional<DateTime>& date);
    DateTime ClockToUtc(DateTime clockTime) const;
    DateTime UtcToClock(DateTime moment) const;
};

using TimeXmlToTypeMappings = DescriptionXmlToTypeMappings<TimeDescription>;

/// Always active.
class TimeAnyTimeDescription : public TimeDescription {
public:
    DateTime GetEndDateTimeFromStartTime(DateTime) const override { return DateTime::Max(); }
    std::optional<DateTime> GetActiveStartDateTime(DateTime) const override { return DateTime::Min(); }
    std::optional<DateTime> GetUpcomingStartDateTime(DateTime) const override { return std::nullopt; }
    std::optional<DateTime> GetPrevStartDateTime(DateTime) const override { return std::nullopt; }
};

/// One window, between two dates.
class TimeSpecificTimeDescription : public TimeDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    DateTime GetEndDateTimeFromStartTime(DateTime) const override { return endDateTime; }
    std::optional<DateTime> GetActiveStartDateTime(DateTime now) const override;
    std::optional<DateTime> GetUpcomingStartDateTime(DateTime now) const override;
    std::optional<DateTime> GetPrevStartDateTime(DateTime now) const override;

    DateTime startDateTime = DateTime::Min();
    DateTime endDateTime = DateTime::Max();

private:
    void DeclareEnd(XmlFields& fields, std::string_view attribute, DateTime& end, DateTime open) const;
};
