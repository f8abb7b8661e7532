#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "backend/Server.h"
#include "backend/functions/events/EventStandings.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/neighbours/NeighbourOrders.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "tests/backend/ServerCook.h"

/// A server and one player who logs in to it with a record, for the timed events' functions.
class EventFunctionsFixture : public testing::Test {
public:
    /// A record whose only item is an event item of that class, event, start, unspent points and level.
    static Backend::Snapshot WithItem(const char* nodeClass, int eventId, std::int64_t startTime, int points,
                                      int level) {
        const JsonValue item = JsonValue::Object({{"_t", nodeClass},
                                                  {"id", eventId},
                                                  {"uid", 7},
                                                  {"points", points},
                                                  {"level", level},
                                                  {"startTime", startTime}});
        return {JsonValue::Object({{"items", JsonValue::Array({item})}}).ToString(), JsonValue::Object({{"level", 6}})};
    }

protected:
    ~EventFunctionsFixture() override { Clock::Reset(); }

    JsonValue Post(const std::string& function, JsonValue parameters) {
        return player.Post(function, std::move(parameters));
    }

    void LogIn(const Backend::Snapshot& snapshot) {
        server.SetNewPlayer(snapshot);
        player.LogIn();
        userId = player.id;
    }

    void Journal(const char* command) {
        const JsonValue batch = JsonValue::Array({JsonValue::Object({{"method", command}})});
        Post("ProcessValidationBatch", JsonValue::Object({{"batch", batch}}));
    }

    /// Every neighbour serves an hour's orders in his town at that moment, as his own hour has him do.
    void NeighboursServeAt(std::int64_t at) {
        server.WithStore([at](Backend::Store& store) {
            const std::vector<std::string>& neighbours = Backend::EventStandings::Neighbours();
            RandomStream random(static_cast<std::uint64_t>(at));
            for (const std::string& neighbour : neighbours) {
                Backend::NeighbourHour hour{
                    store,
                    neighbour,
                    10,
                    neighbours,
                    random,
                    DateTime::FromEpochMilliseconds(at - 3'600'000),
                    DateTime::FromEpochMilliseconds(at),
                    Backend::NeighbourOrders::ServedInAnHour(Backend::Player::Find(store, neighbour)->Record())};
                Backend::NeighbourOrders::Serve(hour);
            }
        });
    }

    /// That user's points in an answer's "scores", under the field named; -1 when he is not listed.
    static std::int64_t PointsOf(const JsonValue& answer, const std::string& user, const char* field = "points") {
        for (const JsonValue& score : answer["scores"].Items()) {
            if (score["userId"].AsString() == user) {
                return score[field].AsInt64();
            }
        }
        return -1;
    }

    Files::Path file = Files::DataFolder() / "backend.sqlite";
    Backend::Server server{file};
    ServerCook player{server, "ada's phone"};
    std::string userId;
};
