/*
 * Tests the neighbours, the towns that the server plays beside the real players: whom they help,
 * how their own towns run and grow, and how they trade. The first tests pass hand-made records to
 * the functions that look for work to help with. The larger ones start a server on a database
 * file, freeze the clock and move it by hand; the neighbours' lives advance when a player calls,
 * so moving time on is followed by requests and then by a look into the store. Records hold
 * moments in milliseconds since the epoch but durations in seconds, and the helpers here keep to
 * that.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "backend/Handlers.h"
#include "backend/Server.h"
#include "backend/functions/market/MarketNeighbours.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/neighbours/NeighbourHelp.h"
#include "backend/neighbours/NeighbourOrders.h"
#include "backend/neighbours/NeighbourTowns.h"
#include "backend/neighbours/Neighbours.h"
#include "backend/store/MarketSales.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"

using Backend::Player;
using Backend::Store;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Frozen time makes these tests repeatable: the timers in the records below are set relative to
// this moment.
constexpr std::int64_t kNow = 1'750'000'000'000;
constexpr int kArcade = 20001;
// In seconds, as TimeSpan::FromSeconds takes it, while offsets from kNow are in milliseconds.
constexpr int kMinute = 60;

// The start is in milliseconds and the duration in seconds; mixing them up would make a timer a
// thousand times too long or too short.
JsonValue Appointment(std::int64_t start, double seconds) {
    return JsonValue::Object({{"startTime", start}, {"duration", seconds}});
}

// A building whose work takes an hour. A start of 0 means that it has not been started.
JsonValue Arcade(int uid, std::int64_t start) {
    return JsonValue::Object(
        {{"_t", "BuildingItemNode"},
         {"id", kArcade},
         {"uid", uid},
         {"components", JsonValue::Array({JsonValue::Object({{"_t", "FunctionalBuildingComponentNode"},
                                                             {"appointment", Appointment(start, 3600)}})})}});
}

JsonValue Help(const char* helper, int uid) {
    return JsonValue::Object({{"_t", "FunctionalBuildingHelpMessageNode"}, {"helperId", helper}, {"uid", uid}});
}

/// Of every timer in the record that has started.
std::int64_t EarliestStart(const JsonValue& value) {
    // 0 stands for no started timer, both here and in what the recursion returns, so an inner
    // value without timers does not win as the earliest. Starts of 0, 500 and 300 give 300.
    std::int64_t earliest = 0;
    const auto take = [&](std::int64_t start) {
        earliest = start > 0 && (earliest == 0 || start < earliest) ? start : earliest;
    };
    if (value.IsObject()) {
        take(value["startTime"].AsInt64());
        for (const JsonMember& member : value.Members()) {
            take(EarliestStart(member.value));
        }
    }
    for (const JsonValue& item : value.Items()) {
        take(EarliestStart(item));
    }
    return earliest;
}

// Keeps the order of the finds, which the tests compare as well.
std::vector<int> UidsOf(const std::vector<Backend::NeighbourHelp::Wanted>& wanted) {
    std::vector<int> uids;
    for (const auto& one : wanted) {
        uids.push_back(one.message["uid"].AsInt());
    }
    return uids;
}

}  // namespace

TEST(NeighbourHelp, WantsOnlyWorkingBuildingsWithAFreeSlot) {
    const std::map<int, int> slots = Backend::NeighbourHelp::HelpSlots();
    ASSERT_EQ(slots.at(kArcade), 2);
    // All five work for 3,600 seconds. The first, fourth and fifth are 60 seconds into it; the
    // second began 4,000 seconds ago. An arcade takes two helpers, so two messages fill the fourth
    // and one leaves room at the fifth.
    const JsonValue record = JsonValue::Object(
        {{"items", JsonValue::Array({Arcade(1, kNow - 60'000), Arcade(2, kNow - 4'000'000), Arcade(3, 0),
                                     Arcade(4, kNow - 60'000), Arcade(5, kNow - 60'000)})},
         {"messages", JsonValue::Array({Help("townKofi", 4), Help("townMei", 4), Help("townKofi", 5)})}});
    const auto wanted = Backend::NeighbourHelp::WantedBuildings(record, slots, DateTime::FromEpochMilliseconds(kNow));
    // The second has finished, the third never started, and the fourth has all the help it can take.
    EXPECT_THAT(UidsOf(wanted), testing::ElementsAre(1, 5));
    // Those who have already helped are handed along with the building, so that the same neighbour
    // need not be picked for it again.
    EXPECT_THAT(wanted[1].helpers, testing::ElementsAre("townKofi"));
    // The message is ready to be sent except for the helper's id, which is not yet known at this
    // point.
    EXPECT_EQ(wanted[0].message, (JsonValue::Object({{"_t", "FunctionalBuildingHelpMessageNode"}, {"uid", 1}})));
}

// A record may hold a timer that no clock reaches: it runs for ever, or has run out for ever, and overflows nothing.
TEST(NeighbourHelp, TellsATimerThatNoClockReaches) {
    JsonValue forever = Arcade(1, kNow - 60'000);
    forever.Edit("components").EditItems()[0].Set("appointment", Appointment(kNow - 60'000, 1e300));
    JsonValue ended = Arcade(2, kNow - 60'000);
    ended.Edit("components").EditItems()[0].Set("appointment", Appointment(kNow - 60'000, -1e300));
    // This start is the largest 64-bit number, so adding even an hour to it would overflow. The
    // building still counts as working, though its start lies ahead of now.
    JsonValue late = Arcade(3, std::numeric_limits<std::int64_t>::max());
    const JsonValue record = JsonValue::Object({{"items", JsonValue::Array({forever, ended, late})}});
    const auto wanted = Backend::NeighbourHelp::WantedBuildings(record, Backend::NeighbourHelp::HelpSlots(),
                                                                DateTime::FromEpochMilliseconds(kNow));
    EXPECT_THAT(UidsOf(wanted), testing::ElementsAre(1, 3));
}

TEST(NeighbourHelp, WantsTheTrucksAskedLinesWhileItIsInTown) {
    const auto line = [](bool asked, bool collected) {
        return JsonValue::Object({{"helpRequested", asked}, {"rewardCollected", collected}});
    };
    // The truck is on its way for 600 seconds from cooldownStart and then stays for 7,200, so it
    // is in town from 600 to 7,800 seconds after that start.
    const auto order = [&](std::int64_t cooldownStart) {
        return JsonValue::Object({{"_t", "FoodTruckOrderItemNode"},
                                  {"id", 240002},
                                  {"cooldown", Appointment(cooldownStart, 600)},
                                  {"duration", Appointment(cooldownStart + 600'000, 7200)},
                                  {"ingredients", JsonValue::Array({line(true, false), line(false, false),
                                                                    line(true, true), line(true, false)})}});
    };
    const JsonValue helped = JsonValue::Object(
        {{"_t", "FoodTruckHelpMessageNode"}, {"helperId", "townMei"}, {"orderId", 240002}, {"index", 3}});
    const DateTime now = DateTime::FromEpochMilliseconds(kNow);
    // 700 seconds after the start the truck has been in town for 100.
    const auto inTown =
        Backend::NeighbourHelp::WantedLines(JsonValue::Object({{"items", JsonValue::Array({order(kNow - 700'000)})},
                                                               {"messages", JsonValue::Array({helped})}}),
                                            now);
    ASSERT_THAT(inTown, SizeIs(1));
    EXPECT_EQ(inTown[0].message["index"], 0);
    EXPECT_EQ(inTown[0].message["orderId"], 240002);

    // Only 60 of the 600 seconds have passed, so it is still on its way.
    const JsonValue coming = JsonValue::Object({{"items", JsonValue::Array({order(kNow - 60'000)})}});
    EXPECT_THAT(Backend::NeighbourHelp::WantedLines(coming, now), IsEmpty());
    // 9,000 seconds is past the 7,800 at which it leaves.
    const JsonValue gone = JsonValue::Object({{"items", JsonValue::Array({order(kNow - 9'000'000)})}});
    EXPECT_THAT(Backend::NeighbourHelp::WantedLines(gone, now), IsEmpty());
}

TEST(NeighbourMoments, MoveOnlyWhatReadsAsAMoment) {
    // Moments are told by their size and not by their key: the numbers near kNow move wherever
    // they stand, even in a list or under "at". Small numbers stay, and so do a moment written as
    // text and one that lies years away from kNow.
    JsonValue record = JsonValue::Parse(
        R"({"uid": 120, "coins": 1750000, "startTime": 1750000000000, "list": [1749999000000, 3600, {"at": 1750000000001}],
            "name": "1750000000000", "far": 1600000000000})");
    Backend::MoveMoments(record, kNow, 5000);
    EXPECT_EQ(record, JsonValue::Parse(R"({"uid": 120, "coins": 1750000, "startTime": 1750000005000,
        "list": [1749999005000, 3600, {"at": 1750000005001}], "name": "1750000000000", "far": 1600000000000})"));
}

// Freezes the clock at kNow for each test and lets it go afterwards, so that time moves only where
// a test says so. Its helpers reach the server in two ways: Call sends a full request with key and
// token, while the others work on the store directly.
class NeighboursOnTheServer : public testing::Test {
protected:
    NeighboursOnTheServer() { Clock::Freeze(DateTime::FromEpochMilliseconds(kNow)); }
    ~NeighboursOnTheServer() override { Clock::Reset(); }

    /// A player whose arcade has worked for a minute, and his session's token.
    std::string AddPlayer(Backend::Server& server, const std::string& installation) {
        // Declared outside because the player exists only within the callback; the token is all
        // that the requests need of him.
        std::string token;
        server.WithStore([&](Store& store) {
            const JsonValue record = JsonValue::Object({{"items", JsonValue::Array({Arcade(7, kNow - 60'000)})}});
            Player player = Player::Create(store, installation, {record.ToString(), JsonValue::Object()});
            token = player.IssueToken();
        });
        return token;
    }

    static JsonValue Call(Backend::Server& server, const std::string& token, const JsonValue& parameters) {
        // All methods go to one address; the handler is chosen by the "method" among the
        // parameters in the body.
        HttpRequest request = HttpRequest::Post("/api/ProcessUserRequest", parameters.ToString());
        request.SetHeader("X-API-Key", server.ApiKey());
        request.SetHeader("X-Session-Token", token);
        return JsonValue::Parse(server.Answer(request).body);
    }

    // Read from the store and not by a request, since a request would itself give the neighbours
    // an occasion to act.
    static JsonValue MessagesOf(Backend::Server& server, const std::string& token) {
        JsonValue messages;
        server.WithStore([&](Store& store) { messages = Player::FindByToken(store, token)->Messages(); });
        return messages;
    }

    /// Plays an hour in calls a minute apart, and gives what the neighbours left him.
    JsonValue PlayAnHour(Backend::Server& server, const std::string& token) {
        // The call comes before the clock moves, so the sixty calls fall on minutes 0 to 59 and
        // the clock ends a full hour on.
        for (int minute = 0; minute < 60; ++minute) {
            Call(server, token, JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", JsonValue::Array()}}));
            Clock::Advance(TimeSpan::FromSeconds(kMinute));
        }
        return MessagesOf(server, token);
    }
};

TEST_F(NeighboursOnTheServer, AreWholeTownsThatAVisitorCanLoad) {
    Backend::Server server(Files::DataFolder() / "server.sqlite");
    const std::string token = AddPlayer(server, "ada");
    const std::vector<Backend::Neighbour> neighbours = Backend::ListNeighbours();
    ASSERT_GE(neighbours.size(), 12);
    const auto [lowest, highest] = std::ranges::minmax(neighbours, {}, &Backend::Neighbour::level);
    EXPECT_EQ(lowest.level, 3);
    EXPECT_EQ(highest.level, 20);
    const std::map<int, int> slots = Backend::NeighbourHelp::HelpSlots();
    const DateTime now = Clock::UtcNow();
    std::set<std::string> codes;
    int working = 0;
    int askingTrucks = 0;
    for (const Backend::Neighbour& neighbour : neighbours) {
        const JsonValue answer =
            Call(server, token, JsonValue::Object({{"method", "GetPlayerItems"}, {"otherUserId", neighbour.userId}}));
        // A reference into answer, which therefore has to stay in scope for the rest of the round.
        const JsonValue& town = answer["result"];
        ASSERT_TRUE(town["items"].IsArray()) << neighbour.userId << ": " << answer.ToString();
        codes.insert(town["friendCode"].AsString());
        int kitchens = 0;
        for (const JsonValue& item : town["items"].Items()) {
            for (const JsonValue& component : item["components"].Items()) {
                kitchens += component["_t"] == JsonValue("FoodBuildingComponentNode") ? 1 : 0;
                // The staff that a visitor meets in the town has to look the same as the neighbour
                // does where he is listed.
                if (component["_t"] == JsonValue("StaffActorComponentNode")) {
                    EXPECT_EQ(component, neighbour.gameActor["components"][0]) << neighbour.userId;
                }
            }
        }
        EXPECT_GE(kitchens, 3) << neighbour.userId;
        // Counts towns and not buildings: one with several buildings to help with adds 1.
        working += Backend::NeighbourHelp::WantedBuildings(town, slots, now).empty() ? 0 : 1;
        askingTrucks += Backend::NeighbourHelp::WantedLines(town, now).empty() ? 0 : 1;
    }
    // A set drops duplicates, so it is as large as the list only if no two codes are equal.
    EXPECT_EQ(codes.size(), neighbours.size()) << "each has a friend code of his own";
    // A visitor finds something to help with in most towns, as they were played.
    EXPECT_GE(working, std::ssize(neighbours) / 2);
    EXPECT_GE(askingTrucks, std::ssize(neighbours) / 2);
}

TEST_F(NeighboursOnTheServer, HelpNowAndThenTheSameWayForTheSameSeed) {
    const auto helpers = [](const JsonValue& messages) {
        std::vector<std::string> found;
        for (const JsonValue& message : messages.Items()) {
            found.push_back(message["helperId"].AsString());
        }
        return found;
    };
    std::vector<std::vector<std::string>> runs;
    // Seed 1 is played twice to show that a run repeats, and seed 2 once to show that the seed
    // matters.
    for (const std::uint64_t seed : {1, 1, 2}) {
        // The run before has moved the clock on by an hour. Each run needs the same start, or the
        // first two could differ for that reason alone.
        Clock::Freeze(DateTime::FromEpochMilliseconds(kNow));
        // The number of runs so far names the file, so each server starts on a database of its own
        // and finds nothing left by the last one.
        const Files::Path file = Files::DataFolder() / fmt::format("server-{}.sqlite", runs.size());
        Backend::Server server(file);
        // The seed is set before the player exists and before the first call, so no neighbour has
        // acted on another seed by then.
        server.WithStore([seed](Store& store) { Backend::SetNeighboursSeed(store, seed); });
        runs.push_back(helpers(PlayAnHour(server, AddPlayer(server, "ada"))));
    }
    // The arcade works for an hour, and takes two friends.
    ASSERT_THAT(runs[0], SizeIs(2));
    EXPECT_NE(runs[0][0], runs[0][1]);
    EXPECT_TRUE(runs[0][0].starts_with("town"));
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], runs[2]);
}

TEST_F(NeighboursOnTheServer, SetTheirTownsGoingAgainAndCollectTheirHelp) {
    Backend::Server server(Files::DataFolder() / "server.sqlite");
    const std::string token = AddPlayer(server, "ada");
    const std::string neighbour = Backend::ListNeighbours().front().userId;
    // Puts help into the neighbour's town as if the player had given it; at the end it has to be
    // gone, which shows that the neighbour collects it.
    server.WithStore([&](Store& store) { Player::Find(store, neighbour)->AddMessage(Help("ada", 1)); });
    // The oldest running timer tells whether a town lives on: it moves forward only once what was
    // started longest ago has been started anew.
    const auto earliestStart = [&] {
        std::int64_t earliest = 0;
        server.WithStore([&](Store& store) { earliest = EarliestStart(Player::Find(store, neighbour)->Record()); });
        return earliest;
    };
    const std::int64_t firstStart = earliestStart();
    // The towns were written long before, so their moments have to be moved to the present: the
    // oldest timer starts within the last day and not in the future.
    EXPECT_GT(firstStart, kNow - std::int64_t{24} * 3'600'000);
    EXPECT_LE(firstStart, kNow);

    PlayAnHour(server, token);
    // An hour without calls between two hours with them, so the towns also have to catch up on
    // time in which nobody called.
    Clock::Advance(TimeSpan::FromSeconds(60 * kMinute));
    PlayAnHour(server, token);
    EXPECT_GT(earliestStart(), firstStart + 3'600'000);
    // The arcade began a minute before kNow and is done within the first hour. Nobody starts it
    // again, so the later hours must not add to the two helps.
    EXPECT_THAT(MessagesOf(server, token).Items(), SizeIs(2)) << "no more help than the arcade takes";
    server.WithStore([&](Store& store) { EXPECT_THAT(Player::Find(store, neighbour)->Messages().Items(), IsEmpty()); });
}

namespace {

/// Whole days on, then enough of the player's calls to set every neighbour's town going once.
void LiveOn(Backend::Server& server, const std::string& token, double days) {
    // The days may be a fraction: 0.05 is 72 minutes and 1.5 / 24 is an hour and a half.
    Clock::Advance(TimeSpan::FromSeconds(days * 24 * 60 * kMinute));
    // One call more than there are neighbours, all at the same frozen moment, so the calls
    // themselves take no time.
    for (std::size_t call = 0; call <= Backend::ListNeighbours().size(); ++call) {
        HttpRequest request = HttpRequest::Post(
            "/api/ProcessUserRequest",
            JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", JsonValue::Array()}}).ToString());
        request.SetHeader("X-API-Key", server.ApiKey());
        request.SetHeader("X-Session-Token", token);
        server.Answer(request);
    }
}

/// His level as his record and what others see of him give it.
std::pair<int, int> LevelOf(Backend::Server& server, const std::string& neighbour) {
    std::pair<int, int> level;
    server.WithStore([&](Store& store) {
        const std::optional<Player> player = Player::Find(store, neighbour);
        const JsonValue record = player->Record();
        for (const JsonValue& item : record["items"].Items()) {
            if (item["_t"] == JsonValue("PlayerPropertiesItemNode")) {
                // Level ids count up from 12001, so 12003 gives 3. If the record has no such item
                // the first number stays 0 and the comparisons fail.
                level.first = item["levelId"].AsInt() - 12000;
            }
        }
        level.second = player->PublicInfo()["level"].AsInt();
    });
    return level;
}

}  // namespace

TEST_F(NeighboursOnTheServer, LevelUpOverTheDaysAndTheirTownsGrowWithThem) {
    Backend::Server server(Files::DataFolder() / "server.sqlite");
    const std::string token = AddPlayer(server, "ada");
    EXPECT_EQ(LevelOf(server, "townPosy"), std::pair(3, 3));
    LiveOn(server, token, 0.05);
    EXPECT_EQ(LevelOf(server, "townPosy"), std::pair(3, 3)) << "not within the first hours";
    // A level takes each of them one to three days, and longer the higher he is, whether anybody called meanwhile or
    // not: ten days that nobody calls in bring a week's levels at once.
    LiveOn(server, token, 10);
    const int afterAWeek = LevelOf(server, "townPosy").first;
    EXPECT_GE(afterAWeek, 5) << "a level in three days at most, up to level 6";
    // Both places have to change together: the first number comes from the record, the second from
    // what others see.
    EXPECT_EQ(LevelOf(server, "townPosy"), std::pair(afterAWeek, afterAWeek));
    // Levels 5 and 6 take under four and five days, a day of it for the minute of the day that each comes at, and
    // each waits for the next of her hours: a town that stops growing fails after ten, where waiting for level 7
    // would wait for ever.
    constexpr int kMostDaysToLevel7 = 10;
    // Looks once a day and stops at level 7, or after ten days if she does not get there, which
    // the check below then reports.
    for (int level = afterAWeek, day = 0; level < 7 && day < kMostDaysToLevel7; ++day) {
        LiveOn(server, token, 1);
        const int grown = LevelOf(server, "townPosy").first;
        // Seen daily, a level may rise by one at most; two at once would mean that the days are
        // not counted properly.
        EXPECT_LE(grown, level + 1) << "a level takes a day or more";
        level = grown;
    }
    ASSERT_EQ(LevelOf(server, "townPosy"), std::pair(7, 7)) << "she has stopped growing";
    EXPECT_EQ(LevelOf(server, "townHector"), std::pair(20, 20)) << "the last level is the last";
    // From level 6 on she keeps the town of her own play that the game played to level 6.
    const std::optional<JsonValue> grown = Backend::WrittenTown("town-06-11");
    ASSERT_TRUE(grown.has_value());
    server.WithStore([&](Store& store) {
        EXPECT_EQ(Player::Find(store, "townPosy")->Record()["items"].Items().size(),
                  (*grown)["record"]["items"].Items().size());
    });
    // A restart finds the same neighbours as they have grown.
    LiveOn(server, token, 0.05);
    // Opened on the same database file, so the level has to come from what was stored and not from
    // the town as it was first written.
    Backend::Server again(Files::DataFolder() / "server.sqlite");
    EXPECT_EQ(LevelOf(again, "townPosy"), std::pair(7, 7));
}

// However late after an hour of his a neighbour's town comes up, he lives each of his hours once, an hour apart, and
// the minutes by which every call came late add up to hours of his: a club event's window holds all its hours.
TEST_F(NeighboursOnTheServer, LiveEachOfTheirHoursOnceHoweverLateTheirTownsComeUp) {
    Backend::Server server(Files::DataFolder() / "server.sqlite");
    const std::string token = AddPlayer(server, "ada");
    const std::int64_t seeded = Clock::UtcNow().EpochMilliseconds();
    constexpr std::int64_t kHour = 3'600'000;
    constexpr int kComings = 12;
    for (int coming = 0; coming < kComings; ++coming) {
        // Every coming is half an hour past a full hour. If that rest were dropped each time,
        // twelve comings would give 12 hours instead of 18.
        LiveOn(server, token, 1.5 / 24);
    }
    // 12 comings of an hour and a half make 12 * 3 / 2 = 18 hours. This is integer arithmetic, so
    // an odd number of comings would lose the last half hour.
    constexpr std::int64_t kHours = kComings * 3 / 2;
    server.WithStore([&](Store& store) {
        for (const Backend::Neighbour& neighbour : Backend::ListNeighbours()) {
            // Nobody levels up within a day, so each hour serves what his town as it was listed serves.
            const std::int64_t anHour =
                Backend::NeighbourOrders::ServedInAnHour((*Backend::WrittenTown(neighbour.town))["record"]);
            EXPECT_EQ(Backend::NeighbourOrders::ServedBetween(store, neighbour.userId, seeded, seeded + kHours * kHour),
                      kHours * anHour)
                << neighbour.userId;
        }
    });
    // After ten days in which nobody called, the last week's hours, each once, of one at the last level, whose town
    // no longer grows.
    LiveOn(server, token, 10);
    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
    constexpr std::int64_t kWeek = 7 * 24;
    // The neighbour is returned by value, so he outlives the temporary list that he is picked
    // from.
    const auto last = std::ranges::max(Backend::ListNeighbours(), {}, &Backend::Neighbour::level);
    ASSERT_EQ(last.level, Backend::LastLevel());
    const std::int64_t anHour = Backend::NeighbourOrders::ServedInAnHour((*Backend::WrittenTown(last.town))["record"]);
    server.WithStore([&](Store& store) {
        // The window is 7 * 24 = 168 hours long and ends now, so an hour lived twice or left out
        // would change the sum.
        EXPECT_EQ(Backend::NeighbourOrders::ServedBetween(store, last.userId, now - kWeek * kHour, now),
                  kWeek * anHour);
        // This window reaches back to the epoch and so covers the eighteen hours checked above as
        // well; by now they have to count for nothing either.
        EXPECT_EQ(Backend::NeighbourOrders::ServedBetween(store, last.userId, 0, now - kWeek * kHour), 0)
            << "the three days before it are not lived";
    });
}

TEST_F(NeighboursOnTheServer, TheirStallsSellToTheTownsCharactersAndPutUpNewGoodsOverTheHours) {
    Backend::Server server(Files::DataFolder() / "server.sqlite");
    const std::string token = AddPlayer(server, "ada");
    // Gathers what all neighbours have in their stalls at this moment, sold or not, and checks on
    // every look that no stall holds more than three.
    const auto sales = [&] {
        std::vector<Backend::Sale> all;
        server.WithStore([&](Store& store) {
            for (const Backend::Neighbour& neighbour : Backend::ListNeighbours()) {
                const std::vector<Backend::Sale> own = Backend::MarketSales::OfSeller(store, neighbour.userId);
                EXPECT_LE(own.size(), 3u) << "a stall has three slots";
                all.insert(all.end(), own.begin(), own.end());
            }
        });
        return all;
    };
    const std::vector<Backend::Sale> seeded = sales();
    ASSERT_GE(seeded.size(), 15u);
    std::set<int> characters;
    // Sales are remembered by id, so one that stays for several hours counts once, and one that
    // has gone since still counts.
    std::set<std::int64_t> seen;
    // Goes hour by hour instead of eight at once, to catch sales that are put up, sold and cleared
    // away in between.
    for (int hour = 0; hour < 8; ++hour) {
        LiveOn(server, token, 1.0 / 24);
        for (const Backend::Sale& sale : sales()) {
            seen.insert(sale.id);
            // The buyer is kept as text, and the prefix tells the town's characters from players.
            // A character's number is read from the sale's body.
            if (sale.buyer && sale.buyer->starts_with("npc:")) {
                characters.insert(sale.body["buyer"]["npcId"].AsInt());
            }
        }
    }
    // Needed before the next check, which would also pass on an empty set.
    EXPECT_FALSE(characters.empty()) << "the town's characters buy from them";
    EXPECT_TRUE(std::ranges::all_of(characters, [](int npc) { return npc >= 1 && npc <= 3; }))
        << "as the market's buyers are numbered";
    EXPECT_GT(seen.size(), seeded.size() + 5) << "and they put new goods up";
}

TEST(NeighbourMarket, ANeighbourBuysAPlayersSaleOnceInItsWaitAndNeverANeighboursOrHisOwn) {
    Backend::Server server{Files::DataFolder() / "backend.sqlite"};
    server.WithStore([](Store& store) {
        const std::vector<std::string> neighbours = {"townKofi", "townMei"};
        // Each sale waits 20 minutes before the characters may buy it. The id is returned so that
        // the one sale a neighbour may take can be recognised below.
        const auto sell = [&](const std::string& seller, int slot, std::int64_t start) {
            const JsonValue body = JsonValue::Object({{"id", 41101},
                                                      {"count", 3},
                                                      {"price", 30},
                                                      {"startTime", start},
                                                      {"npcBuyTime", start + 20 * 60'000},
                                                      {"slotId", slot}});
            return Backend::MarketSales::Add(store, seller, slot, body, start);
        };
        // Halfway through its wait of 20 minutes, and so the only sale here that a neighbour may
        // buy.
        const std::int64_t waiting = sell("ada", 0, kNow - 10 * 60'000);
        sell("ada", 1, kNow - 60'000);           // too new
        // Just under a minute is left here: 20 minutes less 19 minutes and a millisecond is 59,999
        // milliseconds.
        sell("ada", 2, kNow - 19 * 60'000 - 1);  // the characters are about to come
        sell("townMei", 0, kNow - 10 * 60'000);  // a neighbour's
        int bought = 0;
        // Whether he buys is left to chance, so a hundred seeds give him a hundred tries at the
        // same hour. The store is kept between them, so a sale once bought stays bought.
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            RandomStream random(seed);
            Backend::NeighbourHour hour{store,
                                        "townKofi",
                                        9,
                                        neighbours,
                                        random,
                                        DateTime::FromEpochMilliseconds(kNow - 3'600'000),
                                        DateTime::FromEpochMilliseconds(kNow)};
            Backend::MarketNeighbours::BuyFromAPlayer(hour);
            for (const Backend::Sale& sale : Backend::MarketSales::OfSeller(store, "ada")) {
                // A sold sale is counted again in every later round: one bought at seed 40 adds 61
                // by the end. The sum therefore tells whether he bought, not how often.
                bought += sale.buyer ? 1 : 0;
                if (sale.buyer) {
                    // Checked in every round, so if he took one of the other two sales, with
                    // whichever seed, it would show.
                    EXPECT_EQ(sale.id, waiting);
                    EXPECT_EQ(sale.body["buyer"]["userId"], "townKofi");
                }
            }
        }
        EXPECT_GT(bought, 0) << "now and then";
        // The neighbour's sale was as ripe as the one that was bought, at 10 minutes of its 20, so
        // only its seller can be the reason that it is left alone.
        for (const Backend::Sale& sale : Backend::MarketSales::OfSeller(store, "townMei")) {
            EXPECT_FALSE(sale.buyer.has_value());
        }
    });
}
