/*
 * Works out when something is available by asking each time in a list and combining the answers.
 * Times() first picks the list, following `timesId` from group to group, so the group's own list
 * normally matters only when it names no shared one. Active queries go by list order, while
 * upcoming and previous ones compare starts. The display methods describe the same data as text.
 */
#include "game/gamedata/time/TimeGroupDescription.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/time/TimeEveryDescription.h"

namespace {

constexpr std::string_view kShortDateAndTime = "M/d/yyyy h:mm tt";

}  // namespace

void TimeGroupDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("category", timeCategory);
    fields.Kinds<TimeXmlToTypeMappings>(times);
    fields.Attribute("timesId", timesId);
    fields.ComparedText("specificTime", [this] { return GetSpecificTimeDiffToolDisplay(); });
}

// Returns a reference into whichever group the chain ends at, so it is valid only as long as that
// group. An id that finds no group also ends the chain, at the last group reached.
const std::vector<Ptr<TimeDescription>>& TimeGroupDescription::Times() const {
    const TimeGroupDescription* group = this;
    std::vector<const TimeGroupDescription*> visited;
    while (const TimeGroupDescription* shared = group->FindSharedGroup()) {
        // Stops a circular chain and falls back on this group's own list. If group 1 names 2 and 2
        // names 1, the walk from 1 records 2, then 1, and meets 2 again.
        if (std::find(visited.begin(), visited.end(), shared) != visited.end()) {
            return times;
        }
        // A group without a `timesId` ends the chain, so it needs no record.
        if (shared->timesId != 0) {
            visited.push_back(shared);
        }
        group = shared;
    }
    return group->times;
}

TimeDescription* TimeGroupDescription::GetActiveTime(DateTime moment) const {
    for (TimeDescription* time : Times()) {
        if (time->IsActive(moment)) {
            return time;
        }
    }
    return nullptr;
}

std::optional<TimeFrame> TimeGroupDescription::GetActiveTimeFrame(DateTime now) const {
    const TimeDescription* time = GetActiveTime(now);
    return time ? time->GetActiveTimeFrame(now) : std::nullopt;
}

std::optional<DateTime> TimeGroupDescription::GetActiveStartDateTime(DateTime now) const {
    const std::optional<TimeFrame> frame = GetActiveTimeFrame(now);
    return frame ? std::optional(frame->startDateTime) : std::nullopt;
}

std::optional<DateTime> TimeGroupDescription::GetActiveEndDateTime(DateTime now) const {
    const std::optional<TimeFrame> frame = GetActiveTimeFrame(now);
    return frame ? std::optional(frame->endDateTime) : std::nullopt;
}

TimeDescription* TimeGroupDescription::GetUpcomingTime(DateTime moment) const {
    TimeDescription* earliest = nullptr;
    DateTime earliestStart;
    for (TimeDescription* time : Times()) {
        const std::optional<DateTime> start = time->GetUpcomingStartDateTime(moment);
        // `earliestStart` means nothing until a time has been chosen, hence the test of `earliest`
        // first. On a tie the time listed first stays.
        if (start && (!earliest || *start < earliestStart)) {
            earliest = time;
            earliestStart = *start;
        }
    }
    return earliest;
}

std::optional<DateTime> TimeGroupDescription::GetUpcomingStartDateTime(DateTime moment) const {
    const TimeDescription* time = GetUpcomingTime(moment);
    return time ? time->GetUpcomingStartDateTime(moment) : std::nullopt;
}

std::optional<DateTime> TimeGroupDescription::GetPrevStartDateTime(DateTime moment) const {
    std::optional<DateTime> latest;
    for (const TimeDescription* time : Times()) {
        // An empty optional compares below any date, so times without an ended window don't affect
        // the maximum.
        latest = std::max(latest, time->GetPrevStartDateTime(moment));
    }
    return latest;
}

std::optional<DateTime> TimeGroupDescription::IntroductionDate() const {
    std::vector<std::optional<DateTime>> dates;
    for (const TimeDescription* time : Times()) {
        if (const auto* repeating = As<TimeEveryDescription>(time)) {
            dates.push_back(repeating->startDate);
        } else if (const auto* specific = As<TimeSpecificTimeDescription>(time)) {
            // An open start adds the smallest date here, not an empty one. Times of neither kind,
            // such as the always active one, add nothing.
            dates.push_back(specific->startDateTime);
        }
    }
    // Here the empty value wins, being the smallest: starts of 1 March and none give none.
    return dates.empty() ? std::nullopt : *std::min_element(dates.begin(), dates.end());
}

// Unlike in IntroductionDate, a missing date loses: ends of 1 June and none give 1 June. A fixed
// window with an open end gives the largest date.
std::optional<DateTime> TimeGroupDescription::ExpireDate() const {
    std::optional<DateTime> latest;
    for (const TimeDescription* time : Times()) {
        if (const auto* repeating = As<TimeEveryDescription>(time)) {
            latest = std::max(latest, repeating->endDate);
        } else if (const auto* specific = As<TimeSpecificTimeDescription>(time)) {
            latest = std::max(latest, std::optional(specific->endDateTime));
        }
    }
    return latest;
}

std::string TimeGroupDescription::GetTimeDiffToolDisplay() const {
    if (timesId == 0) {
        return GetSpecificTimeDiffToolDisplay();
    }
    const TimeGroupDescription* shared = FindSharedGroup();
    // Id 7 with category Sale and name Summer reads "7: Sale Summer". An id that finds no group is
    // shown as the bare number.
    return shared ? fmt::format("{}: {} {}", timesId, shared->timeCategory.value_or(""), shared->Name())
                  : std::to_string(timesId);
}

// Only the first window with fixed dates is shown, in UTC; a list without one gives the null
// marker.
std::string TimeGroupDescription::GetSpecificTimeDiffToolDisplay() const {
    for (const TimeDescription* time : Times()) {
        if (const auto* specific = As<TimeSpecificTimeDescription>(time)) {
            return specific->startDateTime.Format(kShortDateAndTime) + " TO " +
                   specific->endDateTime.Format(kShortDateAndTime);
        }
    }
    return DiffToolConstants::NULL_VALUE;
}

const TimeGroupDescription* TimeGroupDescription::FindSharedGroup() const {
    // An id of 0 means that no shared group is named, so the database isn't asked.
    return timesId == 0 ? nullptr : DescriptionDatabase::FindDescription<TimeGroupDescription>(timesId);
}
