#pragma once

#include "game/gamedata/time/TimeDescription.h"

/// A window that repeats. Its two dates bound the starts only: a window that has started runs its whole length.
class TimeEveryDescription : public TimeDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    std::optional<DateTime> GetActiveStartDateTime(DateTime now) const override;
    std::optional<DateTime> GetUpcomingStartDateTime(DateTime now) const override;
    /// Steps back over one running window only, even when windows overlap.
    std::optional<DateTime> GetPrevStartDateTime(DateTime now) const override;

    /// The start, in UTC, of the cycle that now's calendar date falls in. None when the values form no date.
    virtual std::optional<DateTime> GetAdjacentStartTime(DateTime now) const = 0;
    virtual DateTime AddCycleLengthTime(DateTime moment, int count) const = 0;

    std::optional<DateTime> startDate;
    std::optional<DateTime> endDate;

protected:
    /// That time of day on the date, by the description's clock, as UTC.
    std::optional<DateTime> StartOn(DateTime date, int hour, int minute) const;

private:
    std::optional<DateTime> LatestStart(DateTime moment) const;
    std::optional<DateTime> IfWithinDates(DateTime start) const;
};

class TimeEveryHourDescription : public TimeEveryDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    std::optional<DateTime> GetAdjacentStartTime(DateTime now) const override;
    DateTime AddCycleLengthTime(DateTime moment, int count) const override;

    int minute = 0;
};

/// The base of the windows that start at a time of day.
class TimeOfDayDescription : public TimeEveryDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    int hour = 0;
    int minute = 0;

protected:
    /// A day that the month lacks becomes its last.
    std::optional<DateTime> StartInMonth(int year, int month, int day) const;
    /// Moves a start on that day by whole months, each start taken from its own month.
    DateTime AddMonthsOnDay(DateTime moment, int months, int day) const;
};

class TimeEveryDayDescription : public TimeOfDayDescription {
public:
    std::optional<DateTime> GetAdjacentStartTime(DateTime now) const override;
    DateTime AddCycleLengthTime(DateTime moment, int count) const override;
};

class TimeEveryWeekDescription : public TimeOfDayDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    std::optional<DateTime> GetAdjacentStartTime(DateTime now) const override;
    DateTime AddCycleLengthTime(DateTime moment, int count) const override;

    /// Sunday is 0.
    int weekDay = 0;
};

class TimeEveryMonthDescription : public TimeOfDayDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    std::optional<DateTime> GetAdjacentStartTime(DateTime now) const override;
    DateTime AddCycleLengthTime(DateTime moment, int count) const override;

    int day = 1;
};

class TimeEveryYearDescription : public TimeOfDayDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    std::optional<DateTime> GetAdjacentStartTime(DateTime now) const override;
    DateTime AddCycleLengthTime(DateTime moment, int count) const override;

    int month = 1;
    int day = 1;
};

/// Its days are counted from 1 January 1970, whatever its first date.
class TimeEveryNthDayDescription : public TimeOfDayDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    std::optional<DateTime> GetAdjacentStartTime(DateTime now) const override;
    DateTime AddCycleLengthTime(DateTime moment, int count) const override;

    int dayCount = 1;
};
