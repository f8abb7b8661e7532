/*
 * Derives ends, frames and yes/no answers from the window starts that subclasses compute, and
 * implements the window between two fixed dates. An end comes from its start through the virtual
 * GetEndDateTimeFromStartTime, so overriding that changes all the derived answers together. Clock
 * times in the data are converted to UTC on reading and back on writing.
 */
#include "game/gamedata/time/TimeDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"

void TimeDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    // Must be declared before any fixed date of a subclass, since DeclareEnd converts by this kind
    // while it reads.
    fields.AnyCaseAttribute("dateTimeKind", dateTimeKind, DateTimeKind::Utc);
    fields.DurationMinutes(durationMinutes);
}

DateTime TimeDescription::GetEndDateTimeFromStartTime(DateTime start) const {
    return start.AddMinutes(durationMinutes);
}

std::optional<DateTime> TimeDescription::GetActiveEndDateTime(DateTime now) const {
    const std::optional<DateTime> start = GetActiveStartDateTime(now);
    return start ? GetEndDateTimeFromStartTime(*start) : start;
}

std::optional<DateTime> TimeDescription::GetUpcomingEndDateTime(DateTime now) const {
    const std::optional<DateTime> start = GetUpcomingStartDateTime(now);
    return start ? GetEndDateTimeFromStartTime(*start) : start;
}

std::optional<TimeFrame> TimeDescription::GetActiveTimeFrame(DateTime now) const {
    const std::optional<DateTime> start = GetActiveStartDateTime(now);
    if (!start) {
        return std::nullopt;
    }
    return TimeFrame{*start, GetEndDateTimeFromStartTime(*start)};
}

bool TimeDescription::IsActive(DateTime moment) const {
    return GetActiveStartDateTime(moment).has_value();
}

bool TimeDescription::IsUpcoming(DateTime moment) const {
    // A repeating window can be active and still have a next start, so the active case is ruled
    // out first.
    return !IsActive(moment) && GetUpcomingStartDateTime(moment);
}

void TimeDescription::DeclareDate(XmlFields& fields, std::string_view attribute, std::optional<DateTime>& date) {
    if (!fields.IsReading()) {
        fields.Attribute(attribute, date);
        return;
    }
    // A missing attribute leaves the date empty without an error; only text that is present and
    // can't be parsed throws.
    const OptionalText text = ParseStringXmlAttribute(fields.Element(), attribute);
    const std::optional<DateTime> parsed = text ? DateTime::ParseXml(*text) : std::nullopt;
    if (text && !parsed) {
        ThrowBadGameData(fields.Element(), "\"" + *text + "\" is not a date");
    }
    // Labels the value as UTC without shifting it. DeclareEnd applies the description's own clock
    // afterwards.
    date = parsed ? parsed->WithKind(DateTimeKind::Utc) : parsed;
}

DateTime TimeDescription::ClockToUtc(DateTime clockTime) const {
    // On a device two hours ahead of UTC, a local 12:00 becomes 10:00 UTC, while with the Utc kind
    // it stays 12:00.
    return dateTimeKind == DateTimeKind::Utc ? clockTime.WithKind(DateTimeKind::Utc)
                                             : clockTime.WithKind(DateTimeKind::Local).ToUtc();
}

DateTime TimeDescription::UtcToClock(DateTime moment) const {
    return dateTimeKind == DateTimeKind::Utc ? moment : moment.WithKind(DateTimeKind::Utc).ToLocal();
}

void TimeSpecificTimeDescription::DeclareFields(XmlFields& fields) {
    TimeDescription::DeclareFields(fields);
    DeclareEnd(fields, "startDate", startDateTime, DateTime::Min());
    DeclareEnd(fields, "endDate", endDateTime, DateTime::Max());
}

/// The XML holds the description's own clock time, and nothing for an end that is `open`.
void TimeSpecificTimeDescription::DeclareEnd(XmlFields& fields, std::string_view attribute, DateTime& end,
                                             DateTime open) const {
    // An open end skips the conversion, so that no time zone offset is applied to the smallest or
    // largest date.
    std::optional<DateTime> clockTime = end == open ? std::nullopt : std::optional(UtcToClock(end));
    DeclareDate(fields, attribute, clockTime);
    if (fields.IsReading()) {
        end = clockTime ? ClockToUtc(*clockTime) : open;
    }
}

std::optional<DateTime> TimeSpecificTimeDescription::GetActiveStartDateTime(DateTime now) const {
    // The start belongs to the window and the end doesn't. For 10:00 to 12:00, the moment 10:00 is
    // active, and 12:00 already counts as past in GetPrevStartDateTime.
    return startDateTime <= now && now < endDateTime ? std::optional(startDateTime) : std::nullopt;
}

std::optional<DateTime> TimeSpecificTimeDescription::GetUpcomingStartDateTime(DateTime now) const {
    return startDateTime > now ? std::optional(startDateTime) : std::nullopt;
}

std::optional<DateTime> TimeSpecificTimeDescription::GetPrevStartDateTime(DateTime now) const {
    return endDateTime <= now ? std::optional(startDateTime) : std::nullopt;
}
