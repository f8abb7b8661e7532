#pragma once

#include <optional>
#include <vector>

#include "game/gamedata/descriptions/DescriptionCache.h"
#include "game/gamedata/time/TimeGroupDescription.h"

/// Look-ups over descriptions that come around in the windows of their `times`, such as the timed events. A
/// description without `times` never runs.
namespace TimedDescriptions {

/// The first whose window is open at `now`, or none.
template <class T>
T* FindActive(const std::vector<Ptr<T>>& descriptions, DateTime now) {
    for (T* description : descriptions) {
        if (description->times && description->times->GetActiveTime(now)) {
            return description;
        }
    }
    return nullptr;
}

/// The one whose next window opens first after `now` (the first of equals), and that opening in `start`; none, with
/// `start` at the latest time there is.
template <class T>
T* FindNext(const std::vector<Ptr<T>>& descriptions, DateTime now, DateTime& start) {
    T* next = nullptr;
    start = DateTime::Max();
    for (T* description : descriptions) {
        const std::optional<DateTime> opens =
            description->times ? description->times->GetUpcomingStartDateTime(now) : std::nullopt;
        if (opens && (!next || *opens < start)) {
            next = description;
            start = *opens;
        }
    }
    return next;
}

/// The one whose latest ended window opened last before `now` (the first of equals), and that opening in `start`;
/// none, with `start` at the earliest time there is.
template <class T>
T* FindPrevious(const std::vector<Ptr<T>>& descriptions, DateTime now, DateTime& start) {
    T* previous = nullptr;
    start = DateTime::Min();
    for (T* description : descriptions) {
        const std::optional<DateTime> opened =
            description->times ? description->times->GetPrevStartDateTime(now) : std::nullopt;
        if (opened && (!previous || *opened > start)) {
            previous = description;
            start = *opened;
        }
    }
    return previous;
}

}  // namespace TimedDescriptions

/// Every description of one class that comes around in windows, found on first use, with the look-ups above at a
/// given time: what the timed events ask of their game data.
template <class T>
class TimedDescriptionCache : public DescriptionCache<T> {
public:
    T* FindActive(DateTime now) const { return TimedDescriptions::FindActive(this->Descriptions(), now); }
    T* FindNext(DateTime now, DateTime& start) const {
        return TimedDescriptions::FindNext(this->Descriptions(), now, start);
    }
    T* FindPrevious(DateTime now, DateTime& start) const {
        return TimedDescriptions::FindPrevious(this->Descriptions(), now, start);
    }
};
