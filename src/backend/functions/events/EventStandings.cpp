#include "backend/functions/events/EventStandings.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Files.h"

namespace Backend::EventStandings {
namespace {

constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
/// A neighbour scores from 6 to 40 points an hour, in hundredths of a point, so that few share a pace.
constexpr std::uint64_t kSlowestPace = 600;
constexpr std::uint64_t kPaceSteps = 3401;
constexpr std::int64_t kPaceScale = 100;

/// The same for a neighbour on every server and after every restart: a hash of his id, not the standard library's.
std::uint64_t Pace(std::string_view userId) {
    std::uint64_t hash = 14'695'981'039'346'656'037ULL;
    for (const char letter : userId) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 1'099'511'628'211ULL;
    }
    return kSlowestPace + hash % kPaceSteps;
}

}  // namespace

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

std::int64_t NeighbourPoints(std::string_view userId, std::int64_t startTime, std::int64_t until) {
    const std::int64_t hours = std::max<std::int64_t>(until - startTime, 0) / kMillisecondsPerHour;
    return hours * static_cast<std::int64_t>(Pace(userId)) / kPaceScale;
}

std::int64_t CumulativePoints(const std::map<int, int>& levelPoints, const JsonValue& item) {
    std::int64_t points = std::max(item["points"].AsInt(), 0);
    for (int level = 1; level < item["level"].AsInt(1); ++level) {
        auto found = levelPoints.find(level);
        if (found == levelPoints.end() && !levelPoints.empty()) {
            found = std::prev(levelPoints.end());
        }
        points += found == levelPoints.end() ? 0 : found->second;
    }
    return points;
}

JsonValue Score(const std::string& userId, std::int64_t points) {
    return JsonValue::Object({{"userId", userId}, {"points", points}});
}

std::optional<JsonValue> ItemOf(const JsonValue& record, std::string_view nodeClass) {
    for (const JsonValue& item : record["items"].Items()) {
        if (item["_t"].AsString() == nodeClass) {
            return item;
        }
    }
    return std::nullopt;
}

}  // namespace Backend::EventStandings
