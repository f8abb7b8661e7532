#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/time/TimeFrame.h"

class TimeDescription;

/// Says when something is available: a list of times of its own, or those of the shared group that it names.
class TimeGroupDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    std::string GetDiffToolCategory() const override { return "TimeID"; }

    /// The times in use, at the end of the chain of `timesId`s.
    const std::vector<Ptr<TimeDescription>>& Times() const;

    // The first time in the list that is active gives these.
    TimeDescription* GetActiveTime(DateTime moment) const;
    std::optional<TimeFrame> GetActiveTimeFrame(DateTime now) const;
    std::optional<DateTime> GetActiveStartDateTime(DateTime now) const;
    std::optional<DateTime> GetActiveEndDateTime(DateTime now) const;

    /// The one that starts next.
    TimeDescription* GetUpcomingTime(DateTime moment) const;
    std::optional<DateTime> GetUpcomingStartDateTime(DateTime moment) const;
    /// The start of the latest window that has ended.
    std::optional<DateTime> GetPrevStartDateTime(DateTime moment) const;

    /// None when a repeating time has no first date.
    std::optional<DateTime> IntroductionDate() const;
    /// The latest of the last dates that are given.
    std::optional<DateTime> ExpireDate() const;

    std::string GetTimeDiffToolDisplay() const;
    std::string GetSpecificTimeDiffToolDisplay() const;

    int timesId = 0;
    OptionalText timeCategory;

private:
    const TimeGroupDescription* FindSharedGroup() const;

    std::vector<Ptr<TimeDescription>> times;
};

/// A description that is available only at times.
class ITimeGroupInterface {
public:
    virtual ~ITimeGroupInterface() = default;

    virtual std::vector<Ptr<TimeGroupDescription>> GetTimeGroupDescriptions() const = 0;
};
