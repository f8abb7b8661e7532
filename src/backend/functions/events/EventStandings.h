#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

class XmlElement;

namespace Backend {
class Store;
}

namespace Backend::EventStandings {

/// When a timed event comes round every week, as its `<times>` in the game data say.
struct WeeklyWindow {
    /// From the week's start, Monday 00:00 UTC.
    std::int64_t opensAfter = 0;
    std::int64_t milliseconds = 0;

    /// Its newest opening at `now` or before.
    std::int64_t StartBefore(std::int64_t now) const;
    /// Whether a player's points may go to the run that opened at `startTime`: it opened at one of the window's
    /// openings, it has begun by the game's clock, which may run a minute ahead, and no window has opened since. A run
    /// keeps taking them after its close until the next opens, since a run's last points reach the server with its end.
    bool MayScore(std::int64_t startTime, std::int64_t now) const;
};
/// The first weekly window of an event's `<times>`; none when they have none with a duration.
std::optional<WeeklyWindow> ReadWeeklyWindow(const XmlElement& times);

/// The server's neighbours, who play the timed events too, in the order of their list.
const std::vector<std::string>& Neighbours();
/// A neighbour's points in a run: those of the orders he served in his town after its start and up to `until`.
std::int64_t NeighbourPoints(Store& store, std::string_view userId, std::int64_t startTime, std::int64_t until);
/// One entry of a group's answer.
JsonValue Score(const std::string& userId, std::int64_t points);
/// What a level below an item's own counts when the game data do not name it.
enum class UnnamedLevel { AsTheLast, AsNothing };
/// An event item's unspent "points" and the points of every level below its "level", read from the game data by
/// level number; a level that they do not name, such as one past the last, counts as `unnamed` says. The time it takes
/// goes with the game data's levels, not with the item's: a record may claim any level.
std::int64_t CumulativePoints(const std::map<int, int>& levelPoints, const JsonValue& item,
                              UnnamedLevel unnamed = UnnamedLevel::AsTheLast);
/// The first item of that record class in a player's record.
std::optional<JsonValue> ItemOf(const JsonValue& record, std::string_view nodeClass);
/// Refuses with 529 until a player's group's standings are frozen, a while after the end of his run (`ended`, 0 while
/// it has not): longer than a client waits before its first ask (a poll period and up to a minute), shorter than its
/// second. `event` names the event in the refusal.
void RequireFrozen(std::int64_t ended, std::int64_t now, std::string_view event);

}  // namespace Backend::EventStandings
