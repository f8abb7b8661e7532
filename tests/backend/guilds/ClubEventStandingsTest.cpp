#include <gmock/gmock.h>

#include <limits>

#include "backend/Server.h"
#include "backend/neighbours/NeighbourClubs.h"
#include "backend/store/Checkpoint.h"
#include "backend/store/Clubs.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "tests/backend/ServerCook.h"

namespace {

constexpr int kEventId = 490001;
constexpr std::int64_t kStart = 1'748'865'600'000;

/// One game that also keeps checkpoints.
struct Cook : ServerCook {
    using ServerCook::ServerCook;

    /// What his game holds of the club event: its item, and his points and orders in it.
    void Plays(std::int64_t points, int orders, int eventId = kEventId, std::int64_t startTime = kStart) {
        const JsonValue item =
            JsonValue::Object({{"_t", "GuildEventItemNode"}, {"id", eventId}, {"uid", -5}, {"startTime", startTime}});
        const JsonValue record = JsonValue::Object(
            {{"items", JsonValue::Array({item})},
             {"guildEventData", JsonValue::Object({{"id", kEventId}, {"orders", orders}, {"points", points}})}});
        server.SubmitCheckpoint({token, sessionId, {}, {record.ToString(), JsonValue::Object({{"level", 10}})}});
    }

    int SnapshotError() {
        const JsonValue parameters = JsonValue::Object({{"guildEventId", kEventId}, {"startTime", kStart}});
        return Club("GetGuildGroupSnapshot", parameters)["error"]["errorCode"].AsInt();
    }
};

/// An hour after the window of the run opened, for as long as the test runs.
struct InTheWindow {
    InTheWindow() { Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 3'600'000)); }
    ~InTheWindow() { Clock::Reset(); }
};

class ClubEventStandings : public testing::Test {
protected:
    ClubEventStandings() {
        server.SetNewPlayer({"{}", JsonValue::Object({{"level", 10}})});
        for (Cook* cook : {&ada, &bob, &cy}) {
            cook->LogIn();
        }
        clubId = ada.FoundOpenClub("Pancake Pals");
        bob.Club("JoinGuild", JsonValue::Object({{"guildId", clubId}}));
    }

    /// The club's points in the run of that start, once its members' newest checkpoints are in.
    std::int64_t PointsIn(std::int64_t startTime) {
        ada.Club("GetPlayerGuildInfo");
        const JsonValue top =
            ada.Club("GetTopEventGuilds", JsonValue::Object({{"eventId", kEventId}, {"startTime", startTime}}));
        for (const JsonValue& club : top["guilds"].Items()) {
            if (club["guildId"].AsString() == clubId) {
                return club["points"].AsInt64();
            }
        }
        return 0;
    }

    InTheWindow clock;
    Backend::Server server{Files::DataFolder() / "backend.sqlite"};
    Cook ada{server, "ada's phone"};
    Cook bob{server, "bob's phone"};
    Cook cy{server, "cy's phone"};
    std::string clubId;
};

}  // namespace

TEST_F(ClubEventStandings, AClubScoresWhatItsMembersCheckpointsHoldAndEntersItsGroupAtTheThreshold) {
    ada.Plays(200, 4);
    EXPECT_EQ(ada.Club("GetPlayerGuildInfo")["guild"]["points"].AsInt(), 200);
    JsonValue group = ada.Club("GetGuildGroup");
    EXPECT_TRUE(group["guilds"].Items().empty()) << "below the threshold of 300 there is no group";
    EXPECT_EQ(group["guildGroupId"].AsString(), "");

    bob.Plays(150, 2);
    EXPECT_EQ(bob.Club("GetPlayerGuildInfo")["guild"]["points"].AsInt(), 350) << "the members' sum";
    group = ada.Club("GetGuildGroup");
    // The neighbours' club has served no orders: none of their hours has passed since the server began.
    ASSERT_EQ(group["guilds"].Items().size(), 1u);
    EXPECT_EQ(group["guilds"][0]["id"].AsString(), clubId);
    EXPECT_EQ(group["guilds"][0]["points"].AsInt(), 350);
    EXPECT_NE(group["guildGroupId"].AsString(), "");

    // Data of another event count for nothing, and a member who has left takes his points along.
    cy.Plays(900, 9, 490099);
    EXPECT_EQ(cy.Club("GetGuildGroup")["error"]["errorCode"].AsInt(), 507) << "cy is in no club";
    const JsonValue top =
        ada.Club("GetTopEventGuilds", JsonValue::Object({{"eventId", kEventId}, {"startTime", kStart}}));
    ASSERT_EQ(top["guilds"].Items().size(), 1u);
    EXPECT_EQ(top["guilds"][0]["points"].AsInt(), 350);
}

TEST_F(ClubEventStandings, TheSnapshotWaitsForTheEndAndNamesNoGroupOfAClubThatPlayedNone) {
    EXPECT_EQ(ada.SnapshotError(), 528) << "the club played no such event";
    EXPECT_EQ(cy.SnapshotError(), 528) << "a player without a club is in no group, though he played the event";
    cy.Plays(400, 5);
    EXPECT_EQ(cy.SnapshotError(), 528);
    ada.Plays(400, 5);
    ada.Club("GetPlayerGuildInfo");
    EXPECT_EQ(ada.SnapshotError(), 529) << "the event has not ended";
    const JsonValue batch = JsonValue::Object(
        {{"batch", JsonValue::Array({JsonValue::Object({{"method", "EndGuildEvent"}, {"eventId", kEventId}})})}});
    ada.Post("ProcessValidationBatch", batch);
    EXPECT_EQ(ada.SnapshotError(), 529) << "the standings freeze a while after the end";
}

TEST_F(ClubEventStandings, TheClubThatWinsItsGroupGoesIntoTheHallOfFameOnceTheStandingsFreeze) {
    ada.Plays(250, 4);
    bob.Plays(150, 2);
    ada.Club("GetPlayerGuildInfo");
    // Her game closes the run once its window of 45 hours has.
    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 45 * 3'600'000));
    ada.Post(
        "ProcessValidationBatch",
        JsonValue::Object(
            {{"batch", JsonValue::Array({JsonValue::Object({{"method", "EndGuildEvent"}, {"eventId", kEventId}})})}}));
    EXPECT_TRUE(cy.Club("GetHallOfFame")["entries"].Items().empty()) << "not before the standings are final";

    Clock::Advance(TimeSpan::FromSeconds(600));
    ASSERT_EQ(ada.SnapshotError(), 0);
    ada.SnapshotError();
    const JsonValue entries = cy.Club("GetHallOfFame")["entries"];
    ASSERT_EQ(entries.Items().size(), 1u) << "once, however often the standings are asked for";
    EXPECT_EQ(entries[0]["guildId"].AsString(), clubId);
    EXPECT_EQ(entries[0]["name"].AsString(), "Pancake Pals");
    EXPECT_EQ(entries[0]["eventId"].AsInt(), kEventId);
    EXPECT_EQ(entries[0]["points"].AsInt(), 400);
}

TEST_F(ClubEventStandings, ThePlayersInfoCarriesTheirScoreInTheirClubsRun) {
    bob.Plays(120, 3);
    bob.Club("GetPlayerGuildInfo");
    const JsonValue info =
        ada.Post("ProcessUserRequest",
                 JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", JsonValue::Array({bob.id})}}));
    ASSERT_EQ(info["friends"].Items().size(), 1u);
    EXPECT_EQ(info["friends"][0]["guildEventId"].AsInt(), kEventId);
    EXPECT_EQ(info["friends"][0]["guildEventStartTime"].AsInt64(), kStart);
    EXPECT_EQ(info["friends"][0]["guildEventPoints"].AsInt(), 120);
    EXPECT_EQ(info["friends"][0]["guildEventOrders"].AsInt(), 3);
}

TEST_F(ClubEventStandings, TheNeighboursOpenClubTakesAPlayerAndItsNeighboursScoreTheOrdersTheyServeInTheWindow) {
    // On through the window, on calls that set the neighbours' towns going every hour.
    for (int hour = 0; hour < 6; ++hour) {
        Clock::Advance(TimeSpan::FromSeconds(3600));
        for (int call = 0; call < 30; ++call) {
            cy.Post("ProcessUserRequest",
                    JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", JsonValue::Array()}}));
        }
    }
    std::string harvestTable;
    server.WithStore([&](Backend::Store& store) {
        const std::optional<Backend::Club> club = Backend::Clubs::FindByName(store, Backend::NeighbourClubs::kClubName);
        ASSERT_TRUE(club.has_value()) << "the server seeds the neighbours' club";
        EXPECT_EQ(club->body["membershipType"].AsString(), "OPEN");
        EXPECT_EQ(Backend::Clubs::Members(store, club->id).size(), 6u);
        harvestTable = club->id;
    });
    EXPECT_FALSE(cy.Club("JoinGuild", JsonValue::Object({{"guildId", harvestTable}})).Has("error"));
    cy.Plays(100, 2);
    const JsonValue guild = cy.Club("GetPlayerGuildInfo")["guild"];
    EXPECT_EQ(guild["id"].AsString(), harvestTable);
    EXPECT_GT(guild["points"].AsInt(), 100) << "his points, and the neighbours' on top";

    const JsonValue info =
        cy.Post("ProcessUserRequest",
                JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", JsonValue::Array({"townTamsin"})}}));
    ASSERT_EQ(info["friends"].Items().size(), 1u);
    const JsonValue& tamsin = info["friends"][0];
    EXPECT_EQ(tamsin["guildEventId"].AsInt(), kEventId);
    EXPECT_EQ(tamsin["guildEventStartTime"].AsInt64(), kStart);
    EXPECT_EQ(tamsin["guildEventOrders"].AsInt(), 6) << "the neighbours serve an order of the club's each hour";
    EXPECT_EQ(tamsin["guildEventPoints"].AsInt(), tamsin["guildEventOrders"].AsInt() * 60) << "what they served";

    // Nobody calls for three days: at the next calls the neighbours catch up on the window's hours that they missed,
    // though it has closed since, and past it they serve no more.
    const auto callAWhile = [&] {
        for (int call = 0; call < 30; ++call) {
            cy.Post("ProcessUserRequest",
                    JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", JsonValue::Array()}}));
        }
    };
    Clock::Advance(TimeSpan::FromSeconds(3 * 24 * 3600));
    callAWhile();
    const JsonValue later =
        cy.Post("ProcessUserRequest",
                JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", JsonValue::Array({"townTamsin"})}}));
    EXPECT_EQ(later["friends"][0]["guildEventOrders"].AsInt(), 44)
        << "every hour of the window of 45 hours, less the one before the server began";
    const std::int64_t points = cy.Club("GetPlayerGuildInfo")["guild"]["points"].AsInt64();
    EXPECT_EQ(points, 100 + 6 * 44 * 60) << "cy's and the six neighbours'";
    Clock::Advance(TimeSpan::FromSeconds(24 * 3600));
    callAWhile();
    EXPECT_EQ(cy.Club("GetPlayerGuildInfo")["guild"]["points"].AsInt64(), points);
}

// The game keeps a member's points as a 32-bit number: a record that claims more counts as one that claims none, rather
// than adding up with his club mates' past what the club's points can hold.
TEST_F(ClubEventStandings, PointsPastWhatTheGameKeepsCountForNothing) {
    ada.Plays(std::numeric_limits<std::int64_t>::max() - 10, 4);
    bob.Plays(std::numeric_limits<std::int64_t>::max() - 10, 2);
    EXPECT_EQ(ada.Club("GetPlayerGuildInfo")["guild"]["points"].AsInt64(), 0);
    EXPECT_TRUE(ada.Club("GetGuildGroup")["guilds"].Items().empty());
    const JsonValue top =
        ada.Club("GetTopEventGuilds", JsonValue::Object({{"eventId", kEventId}, {"startTime", kStart}}));
    EXPECT_TRUE(top["guilds"].Items().empty()) << top.ToString();

    bob.Plays(std::numeric_limits<int>::max(), 2);
    ada.Plays(std::numeric_limits<int>::max(), 4);
    EXPECT_EQ(ada.Club("GetPlayerGuildInfo")["guild"]["points"].AsInt64(),
              2 * std::int64_t{std::numeric_limits<int>::max()})
        << "the most that two members' games can hold";
}

// Only the window's end closes a run: a member whose game says it has ended while the window is open ends nothing for
// his club mates, nor settles the leagues of the clubs in its group.
TEST_F(ClubEventStandings, NoMemberClosesTheRunWhileItsWindowIsOpen) {
    constexpr std::int64_t kMinute = 60'000;
    constexpr std::int64_t kWindow = 45 * 60 * kMinute;
    const JsonValue end = JsonValue::Object(
        {{"batch", JsonValue::Array({JsonValue::Object({{"method", "EndGuildEvent"}, {"eventId", kEventId}})})}});
    ada.Plays(400, 5);
    ada.Club("GetPlayerGuildInfo");
    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 60 * kMinute));
    bob.Post("ProcessValidationBatch", end);
    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 70 * kMinute));
    EXPECT_EQ(ada.SnapshotError(), 529) << "the window is open for another day and a half";
    EXPECT_FALSE(ada.Club("GetGuildGroup")["guilds"].Items().empty()) << "the club plays on";

    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + kWindow));
    bob.Post("ProcessValidationBatch", end);
    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + kWindow + 8 * kMinute));
    EXPECT_EQ(ada.SnapshotError(), 0) << "closed with the window, and frozen a while later";
}

// The calendar decides the runs: a record that names one it does not have scores nothing in it, and so cannot become
// the club's newest run, hide the members' points from their infos or keep the club from ending its event.
TEST_F(ClubEventStandings, ARunThatTheCalendarDoesNotHaveChangesNothing) {
    constexpr std::int64_t kWeek = 7 * 24 * 3'600'000LL;
    constexpr std::int64_t kIn2100 = 4'102'747'200'000;  // a Monday noon, when the window opens
    constexpr std::int64_t kWindow = 45 * 3'600'000LL;
    ada.Plays(400, 5);
    ada.Club("GetPlayerGuildInfo");
    const struct {
        const char* what;
        std::int64_t startTime;
    } unknown[] = {{"a run of 2100", kIn2100},
                   {"the run a week on", kStart + kWeek},
                   {"a run two weeks on", kStart + 2 * kWeek},
                   {"a run an hour after the window opens", kStart + 3'600'000},
                   {"a run a minute before the window opens", kStart - 60'000},
                   {"the run before last", kStart - 2 * kWeek},
                   {"a run a year ago", kStart - 52 * kWeek}};
    for (const auto& run : unknown) {
        bob.Plays(900, 9, kEventId, run.startTime);
        EXPECT_EQ(bob.Club("GetPlayerGuildInfo")["guild"]["points"].AsInt(), 400) << run.what;
        const JsonValue top =
            ada.Club("GetTopEventGuilds", JsonValue::Object({{"eventId", kEventId}, {"startTime", run.startTime}}));
        EXPECT_TRUE(top["guilds"].Items().empty()) << run.what;
        const JsonValue info =
            bob.Post("ProcessUserRequest",
                     JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", JsonValue::Array({ada.id})}}));
        EXPECT_EQ(info["friends"][0]["guildEventStartTime"].AsInt64(), kStart) << run.what;
        EXPECT_EQ(info["friends"][0]["guildEventPoints"].AsInt(), 400) << run.what;
    }

    // Once the window closes, either member ends the run, whatever the other's record says.
    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + kWindow));
    bob.Post(
        "ProcessValidationBatch",
        JsonValue::Object(
            {{"batch", JsonValue::Array({JsonValue::Object({{"method", "EndGuildEvent"}, {"eventId", kEventId}})})}}));
    Clock::Advance(TimeSpan::FromSeconds(600));
    EXPECT_EQ(ada.SnapshotError(), 0);
}

// A game scores in the run whose window is open, in the coming one once its clock, a minute ahead at most, has it open,
// and in the last one to close until the club's standings in it are final, since a member who comes back after the
// window sees the end of the run he played only then. No other run takes points, nor becomes the club's newest.
TEST_F(ClubEventStandings, ACheckpointScoresInTheOpenRunTheComingOneAsItOpensAndTheLastClosedUntilItIsFinal) {
    constexpr std::int64_t kWeek = 7 * 24 * 3'600'000LL;
    constexpr std::int64_t kLastWeek = kStart - kWeek;
    constexpr std::int64_t kNextWeek = kStart + kWeek;
    const JsonValue end = JsonValue::Object(
        {{"batch", JsonValue::Array({JsonValue::Object({{"method", "EndGuildEvent"}, {"eventId", kEventId}})})}});

    bob.Plays(5, 1, kEventId, kLastWeek);
    EXPECT_EQ(PointsIn(kLastWeek), 5) << "nobody in the club has seen last week's run end";
    ada.Plays(100, 2);
    EXPECT_EQ(PointsIn(kStart), 100);
    EXPECT_EQ(bob.Club("GetPlayerGuildInfo")["guild"]["points"].AsInt(), 100) << "the open run is the club's newest";

    ada.Post("ProcessValidationBatch", end);
    bob.Plays(7, 2, kEventId, kLastWeek);
    EXPECT_EQ(PointsIn(kLastWeek), 7) << "the standings are not final yet";
    Clock::Advance(TimeSpan::FromSeconds(450));
    bob.Plays(9, 3, kEventId, kLastWeek);
    EXPECT_EQ(PointsIn(kLastWeek), 7) << "they are";
    EXPECT_EQ(ada.Club("GetPlayerGuildInfo")["guild"]["points"].AsInt(), 100);

    const struct {
        const char* when;
        std::int64_t at;
        std::int64_t points;
    } coming[] = {{"two minutes before next week's run opens", kNextWeek - 120'000, 0},
                  {"half a minute before it opens", kNextWeek - 30'000, 3}};
    for (const auto& moment : coming) {
        Clock::Freeze(DateTime::FromEpochMilliseconds(moment.at));
        bob.Plays(3, 1, kEventId, kNextWeek);
        EXPECT_EQ(PointsIn(kNextWeek), moment.points) << moment.when;
    }
    EXPECT_EQ(PointsIn(kStart), 100) << "this week's run closed, and nobody has ended it";
}

// The neighbours' club tells one story: its points are what its members' infos say they scored, hour after hour, while
// the neighbours' towns are laid out anew and he keeps playing.
TEST_F(ClubEventStandings, TheNeighboursClubsPointsAreTheSumOfWhatItsMembersShow) {
    std::string harvestTable;
    server.WithStore([&](Backend::Store& store) {
        harvestTable = Backend::Clubs::FindByName(store, Backend::NeighbourClubs::kClubName)->id;
    });
    EXPECT_FALSE(cy.Club("JoinGuild", JsonValue::Object({{"guildId", harvestTable}})).Has("error"));
    std::int64_t points = 0;
    std::int64_t shown = 0;
    for (int hour = 0; hour < 8; ++hour) {
        Clock::Advance(TimeSpan::FromSeconds(3600));
        for (int call = 0; call < 30; ++call) {
            cy.Post("ProcessUserRequest",
                    JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", JsonValue::Array()}}));
        }
        points += 60;
        cy.Plays(points, hour + 1);
        JsonValue ids = JsonValue::Array();
        server.WithStore([&](Backend::Store& store) {
            for (const Backend::ClubMember& member : Backend::Clubs::Members(store, harvestTable)) {
                ids.Add(member.userId);
            }
        });
        const std::int64_t total = cy.Club("GetGuildGroup")["guilds"][0]["points"].AsInt64();
        const JsonValue guild = cy.Club("GetPlayerGuildInfo")["guild"];
        const JsonValue infos =
            cy.Post("ProcessUserRequest", JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", ids}}));
        shown = 0;
        for (const JsonValue& info : infos["friends"].Items()) {
            if (info["guildEventId"].AsInt() == kEventId && info["guildEventStartTime"].AsInt64() == kStart) {
                shown += info["guildEventPoints"].AsInt64();
            }
        }
        EXPECT_EQ(guild["points"].AsInt64(), shown) << "hour " << hour;
        if (total > 0) {
            EXPECT_EQ(total, shown) << "hour " << hour;
        }
    }
    EXPECT_GT(shown, points) << "the neighbours served the club's orders beside him";
}
