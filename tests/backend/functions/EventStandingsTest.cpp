#include <gmock/gmock.h>

#include <set>

#include "backend/functions/events/EventStandings.h"

namespace {

constexpr std::int64_t kHour = 3'600'000;

TEST(EventStandings, TheNeighboursRarelyTieAtAnyHourOfARun) {
    const std::vector<std::string>& neighbours = Backend::EventStandings::Neighbours();
    ASSERT_GE(neighbours.size(), 10u);
    for (const std::int64_t hours : {17, 48, 150}) {
        std::multiset<std::int64_t> standing;
        for (const std::string& neighbour : neighbours) {
            standing.insert(Backend::EventStandings::NeighbourPoints(neighbour, 0, hours * kHour));
        }
        std::size_t ties = 0;
        for (const std::int64_t points : std::set(standing.begin(), standing.end())) {
            ties += standing.count(points) - 1;
        }
        EXPECT_LE(ties, 1u) << "after " << hours << " hours";
        EXPECT_GE(*standing.begin(), hours * 6) << "the slowest makes six points an hour";
        EXPECT_LE(*standing.rbegin(), hours * 40) << "the fastest makes forty";
    }
}

TEST(EventStandings, ANeighboursPaceIsHisOwnAndTheSameAtEveryStart) {
    const std::int64_t mei = Backend::EventStandings::NeighbourPoints("townMei", 0, 100 * kHour);
    EXPECT_EQ(Backend::EventStandings::NeighbourPoints("townMei", 5 * kHour, 105 * kHour + kHour / 2), mei)
        << "only whole hours since the run's start count";
    EXPECT_NE(Backend::EventStandings::NeighbourPoints("townOskar", 0, 100 * kHour), mei);
    EXPECT_EQ(Backend::EventStandings::NeighbourPoints("townMei", 10 * kHour, 0), 0) << "nothing before the start";
}

}  // namespace
