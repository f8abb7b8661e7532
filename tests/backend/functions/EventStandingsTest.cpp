/*
 * Checks the two sources of event standings: points neighbours earn by serving orders, and points
 * a player's event item has gathered over its levels. For the first, hourly rounds are served
 * straight into a server's store, and the points for a span of time are compared with the orders
 * counted in it. The second needs no store: a table of levels and an item go in and a total comes
 * out, under a time limit that rules out walking through huge levels.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <climits>
#include <set>

#include "backend/Server.h"
#include "backend/functions/events/EventStandings.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/neighbours/NeighbourOrders.h"
#include "backend/store/Player.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"

namespace {

constexpr std::int64_t kStart = 1'750'000'000'000;
constexpr std::int64_t kHour = 3'600'000;

// Works from the neighbour's record as it stands now, and the neighbour must already exist in the
// store, as the result of Find is used directly.
int ServedByTheTownOf(Backend::Store& store, const std::string& neighbour) {
    return Backend::NeighbourOrders::ServedInAnHour(Backend::Player::Find(store, neighbour)->Record());
}

/// Each neighbour's hours from `from` to `until`, an hour apart.
void ServeHours(Backend::Store& store, std::int64_t from, std::int64_t until) {
    const std::vector<std::string>& neighbours = Backend::EventStandings::Neighbours();
    RandomStream random(3);
    // Both ends are included, so equal bounds serve exactly one round. Each round covers the hour
    // that ends at its moment.
    for (std::int64_t at = from; at <= until; at += kHour) {
        for (const std::string& neighbour : neighbours) {
            Backend::NeighbourHour hour{store,
                                        neighbour,
                                        10,
                                        neighbours,
                                        random,
                                        DateTime::FromEpochMilliseconds(at - kHour),
                                        DateTime::FromEpochMilliseconds(at),
                                        ServedByTheTownOf(store, neighbour)};
            Backend::NeighbourOrders::Serve(hour);
        }
    }
}

TEST(EventStandings, ANeighboursPointsAreThoseOfTheOrdersHeServedInTheRun) {
    Backend::Server server{Files::DataFolder() / "backend.sqlite"};
    server.WithStore([](Backend::Store& store) {
        const std::vector<std::string>& neighbours = Backend::EventStandings::Neighbours();
        ASSERT_GE(neighbours.size(), 10u);
        for (const std::string& neighbour : neighbours) {
            EXPECT_EQ(Backend::EventStandings::NeighbourPoints(store, neighbour, kStart, kStart + 100 * kHour), 0)
                << "nothing served, no points, however long the run";
        }
        // Serving starts early to prove that work before the run is left out. The rounds ending at
        // hours -5 to 0 cover time before the start; those ending at hours 1 to 48 are the 48
        // hours expected below.
        ServeHours(store, kStart - 5 * kHour, kStart + 48 * kHour);
        std::multiset<std::int64_t> standing;
        for (const std::string& neighbour : neighbours) {
            const std::int64_t served =
                Backend::NeighbourOrders::ServedBetween(store, neighbour, kStart, kStart + 48 * kHour);
            const std::int64_t points =
                Backend::EventStandings::NeighbourPoints(store, neighbour, kStart, kStart + 48 * kHour);
            EXPECT_EQ(points, served * 8) << neighbour;
            // Read after all rounds are served, so the comparison with 48 times this number also
            // relies on serving leaving the town's hourly count unchanged.
            const int onTheBoard = ServedByTheTownOf(store, neighbour);
            EXPECT_GT(onTheBoard, 0) << neighbour;
            EXPECT_EQ(served, 48 * onTheBoard) << "each hour what stands in his town, not a draw of chance";
            standing.insert(points);
        }
        // A multiset keeps equal totals and sorts them, so its first and last entries are the
        // lowest and highest standing.
        EXPECT_GT(standing.size(), 1u);
        EXPECT_GT(*standing.rbegin(), *standing.begin()) << "a grown town serves more";

        const std::string& mei = neighbours.front();
        const std::int64_t firstDay = Backend::EventStandings::NeighbourPoints(store, mei, kStart, kStart + 24 * kHour);
        EXPECT_LE(firstDay, Backend::EventStandings::NeighbourPoints(store, mei, kStart, kStart + 48 * kHour));
        EXPECT_EQ(Backend::EventStandings::NeighbourPoints(store, mei, kStart, kStart + 48 * kHour),
                  Backend::EventStandings::NeighbourPoints(store, mei, kStart, kStart + 100 * kHour))
            << "what he did not serve yet does not count";
        // A run that ends before it begins yields zero, not a negative count or an error.
        EXPECT_EQ(Backend::EventStandings::NeighbourPoints(store, mei, kStart + 10 * kHour, kStart), 0);

        // A week on, what he served long before is no longer kept.
        ServeHours(store, kStart + 9 * 24 * kHour, kStart + 9 * 24 * kHour);
        // The single round served nine days after the start is what makes the old hours disappear;
        // the query itself reaches back to time 0.
        EXPECT_EQ(Backend::NeighbourOrders::ServedBetween(store, mei, 0, kStart + 24 * kHour), 0);
    });
}

TEST(EventStandings, AnItemsPointsCountEveryLevelBelowItsOwnAndAnyLevelAtOnce) {
    using Backend::EventStandings::UnnamedLevel;
    const std::map<int, int> levels = {{1, 100}, {2, 200}, {3, 300}};
    // With level 2 unnamed, an item at level 4 passes levels 1, 2 and 3. AsTheLast gives the gap
    // the 300 of the highest named level, not the 100 of the level before it, and AsNothing skips
    // it.
    const std::map<int, int> withAGap = {{1, 100}, {3, 300}};
    struct Case {
        // Only a reference is held, so the tables above must outlive the cases.
        const std::map<int, int>& levels;
        int level;
        UnnamedLevel unnamed;
        std::int64_t points;
    };
    // The item's own level never counts, only its 5 loose points. At level 5, levels 1 to 4 are
    // added: 100, 200, 300 and, for the unnamed level 4, 300 again or nothing. Levels of 0 or less
    // add nothing. At INT_MAX, 2147483643 unnamed levels of 300 come to over 644 billion, hence
    // the 64-bit sum.
    const Case cases[] = {
        {levels, 1, UnnamedLevel::AsTheLast, 5},
        {levels, 3, UnnamedLevel::AsTheLast, 5 + 100 + 200},
        {levels, 5, UnnamedLevel::AsTheLast, 5 + 100 + 200 + 300 + 300},
        {levels, 5, UnnamedLevel::AsNothing, 5 + 100 + 200 + 300},
        {withAGap, 4, UnnamedLevel::AsTheLast, 5 + 100 + 300 + 300},
        {withAGap, 4, UnnamedLevel::AsNothing, 5 + 100 + 300},
        {levels, 0, UnnamedLevel::AsTheLast, 5},
        {levels, -7, UnnamedLevel::AsTheLast, 5},
        // A record may claim any level: it is counted, not walked through.
        {levels, INT_MAX, UnnamedLevel::AsTheLast, 5 + 600 + (std::int64_t{INT_MAX} - 1 - 3) * 300},
        {levels, INT_MAX, UnnamedLevel::AsNothing, 5 + 600},
    };
    for (const Case& one : cases) {
        const JsonValue item = JsonValue::Object({{"points", 5}, {"level", one.level}});
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(Backend::EventStandings::CumulativePoints(one.levels, item, one.unnamed), one.points)
            << "level " << one.level;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100)) << "level " << one.level;
    }
}

}  // namespace
