/*
 * Works out when weekly events open, which scores they take, and how many points players and
 * neighbours have. ReadWeeklyWindow turns the event's settings into a WeeklyWindow, whose
 * StartBefore finds the latest opening and whose MayScore builds on it. Times are milliseconds
 * since the epoch, in UTC. Apart from the list of neighbours, read once, nothing is kept between
 * calls.
 */
#include "backend/functions/events/EventStandings.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "backend/Handlers.h"
#include "backend/neighbours/NeighbourOrders.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

namespace Backend::EventStandings {
namespace {

/// What one order of a neighbour's is worth in the timed events' standings.
constexpr std::int64_t kPointsPerOrder = 8;
// Seven and a half minutes, which RequireFrozen lets pass after an event's end before its
// standings count as final.
constexpr std::int64_t kFreezeMilliseconds = 450'000;
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kWeek = 7 * kDay;
/// The game's clock may run a little ahead of the server's.
constexpr std::int64_t kClockLeeway = kMinute;

}  // namespace

// The latest opening at or before the given time. At time 0, a Thursday, the week is three days
// old; a window that opens four days into the week would start a day later, so the answer is the
// opening a week before that, at minus six days.
std::int64_t WeeklyWindow::StartBefore(std::int64_t now) const {
    // The epoch fell on a Thursday, three days after a week's start.
    const std::int64_t intoTheWeek = ((now + 3 * kDay) % kWeek + kWeek) % kWeek;
    const std::int64_t start = now - intoTheWeek + opensAfter;
    return start <= now ? start : start - kWeek;
}

bool WeeklyWindow::MayScore(std::int64_t startTime, std::int64_t now) const {
    // A start that is its own latest opening lies exactly on one, so a made-up start time is
    // turned away.
    if (startTime <= 0 || StartBefore(startTime) != startTime || startTime > now + kClockLeeway) {
        return false;
    }
    // The start must also be the current one. Because of the leeway, an opening scores from a
    // minute before it comes until a minute before the next; the window's length plays no part.
    return StartBefore(now + kClockLeeway) == startTime;
}

std::optional<WeeklyWindow> ReadWeeklyWindow(const XmlElement& times) {
    if (!times) {
        return std::nullopt;
    }
    for (const XmlElement& week : times.Children("everyWeek")) {
        const auto number = [&](const char* name) -> std::int64_t {
            return ParseInt(week.AttributeOr(name, "0")).value_or(0);
        };
        // Days count from 1 for Monday: weekDay 5 with hour 8 opens 4 days and 8 hours into the
        // week.
        const WeeklyWindow window{
            .opensAfter = (number("weekDay") - 1) * kDay + number("hour") * kHour + number("minute") * kMinute,
            .milliseconds =
                number("durationDays") * kDay + number("durationHours") * kHour + number("durationMinutes") * kMinute};
        // StartBefore steps back one week at most, so it needs an opening inside the week. Entries
        // that fail are passed over and the first usable one wins.
        if (window.milliseconds > 0 && window.opensAfter >= 0 && window.opensAfter < kWeek) {
            return window;
        }
    }
    return std::nullopt;
}

const std::vector<std::string>& Neighbours() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> read;
        const JsonValue people = JsonValue::Parse(Files::ReadAsset("backend/neighbours/people.json").value_or("[]"));
        for (const JsonValue& person : people.Items()) {
            read.push_back(person["userId"].AsString());
        }
        return read;
    }();
    return ids;
}

std::int64_t NeighbourPoints(Store& store, std::string_view userId, std::int64_t startTime, std::int64_t until) {
    return NeighbourOrders::ServedBetween(store, userId, startTime, until) * kPointsPerOrder;
}

// The points inside the current level plus the worth of each level below it. With levels 1 and 2
// worth 10 and 20, an item at level 5 with 3 points has 33; under AsTheLast, levels 3 and 4 count
// 20 each, which makes 73.
std::int64_t CumulativePoints(const std::map<int, int>& levelPoints, const JsonValue& item, UnnamedLevel unnamed) {
    std::int64_t points = std::max(item["points"].AsInt(), 0);
    const std::int64_t below = std::max(item["level"].AsInt(1), 1) - 1;
    std::int64_t named = 0;
    for (const auto& [level, worth] : levelPoints) {
        if (level >= 1 && level <= below) {
            points += worth;
            ++named;
        }
    }
    if (unnamed == UnnamedLevel::AsTheLast && !levelPoints.empty()) {
        points += (below - named) * std::prev(levelPoints.end())->second;
    }
    return points;
}

JsonValue Score(const std::string& userId, std::int64_t points) {
    return JsonValue::Object({{"userId", userId}, {"points", points}});
}

// Gives a copy of the first match, so changing it leaves the record as it was.
std::optional<JsonValue> ItemOf(const JsonValue& record, std::string_view nodeClass) {
    for (const JsonValue& item : record["items"].Items()) {
        if (item["_t"].AsString() == nodeClass) {
            return item;
        }
    }
    return std::nullopt;
}

void RequireFrozen(std::int64_t ended, std::int64_t now, std::string_view event) {
    // An end of 0 is refused at any time, however late.
    if (ended == 0 || now < ended + kFreezeMilliseconds) {
        throw Refusal(Errors::kSnapshotNotReady, fmt::format("the standings of that {} are not final yet", event));
    }
}

}  // namespace Backend::EventStandings
