#include <gmock/gmock.h>

#include "backend/Server.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/net/HttpRequest.h"

namespace {

constexpr std::int64_t kStart = 1'749'376'800'000;  // Sunday 8 June 2025, 10:00 UTC.
constexpr std::int64_t kHour = 3'600'000;
constexpr int kEvent = 730100;

/// A player whose record holds a community event item of that start, unspent points and level.
Backend::Snapshot WithEvent(std::int64_t startTime, int points, int level) {
    const JsonValue item = JsonValue::Object({{"_t", "CommunityEventItemNode"},
                                              {"id", kEvent},
                                              {"uid", 7},
                                              {"points", points},
                                              {"level", level},
                                              {"startTime", startTime}});
    return {JsonValue::Object({{"items", JsonValue::Array({item})}}).ToString(), JsonValue::Object({{"level", 6}})};
}

class CommunityEventFunctions : public testing::Test {
protected:
    CommunityEventFunctions() { Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 2 * kHour)); }
    ~CommunityEventFunctions() override { Clock::Reset(); }

    JsonValue Post(const std::string& function, JsonValue parameters) {
        parameters.Set("sessionId", sessionId);
        parameters.Set("requestId", requestId++);
        parameters.Set("start", 1);
        HttpRequest request = HttpRequest::Post("/api/" + function, parameters.ToString());
        request.SetHeader("X-API-Key", server.ApiKey());
        request.SetHeader("X-Installation-Id", "ada's phone");
        if (!token.empty()) {
            request.SetHeader("X-Session-Token", token);
        }
        return JsonValue::Parse(server.Answer(request).body);
    }

    void LogIn(const Backend::Snapshot& snapshot) {
        server.SetNewPlayer(snapshot);
        const JsonValue answer =
            Post("ProcessUserRequest", JsonValue::Object({{"method", "GetOrCreateItems"}, {"clientVersion", "1.2.3"}}));
        token = answer["sessionToken"].AsString();
        sessionId = answer["result"]["sessionId"].AsInt();
        userId = answer["result"]["userId"].AsString();
    }

    JsonValue Scores(std::int64_t startTime = kStart, int eventId = kEvent) {
        return Post(
            "ProcessCommunityEventRequest",
            JsonValue::Object({{"method", "GetCommunityEventScores"}, {"eventId", eventId}, {"startTime", startTime}}));
    }

    std::int64_t PointsOf(const JsonValue& answer, const std::string& user) {
        for (const JsonValue& score : answer["scores"].Items()) {
            if (score["userId"].AsString() == user) {
                return score["communityEventPoints"].AsInt64();
            }
        }
        return -1;
    }

    static std::int64_t Sum(const JsonValue& answer) {
        std::int64_t sum = 0;
        for (const JsonValue& score : answer["scores"].Items()) {
            sum += score["communityEventPoints"].AsInt64();
        }
        return sum;
    }

    Files::Path file = Files::DataFolder() / "backend.sqlite";
    Backend::Server server{file};
    std::string token;
    std::string userId;
    int sessionId = 0;
    int requestId = 1;
};

TEST_F(CommunityEventFunctions, ThePlayerAndTheNeighboursBuildTheGlobalScoreWhichStopsGrowingAtTheWindowsEnd) {
    // Level 2 with 30 unspent: the 50 of level 1 and the 30.
    LogIn(WithEvent(kStart, 30, 2));
    const JsonValue early = Scores();
    ASSERT_FALSE(early.Has("error")) << early.ToString();
    EXPECT_EQ(PointsOf(early, userId), 80);
    EXPECT_EQ(early["scores"][0]["communityEventId"].AsInt(), kEvent);
    EXPECT_GT(early["scores"].Items().size(), 1u);
    EXPECT_EQ(early["globalScore"].AsInt64(), Sum(early));

    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 20 * kHour));
    const JsonValue later = Scores();
    EXPECT_GT(later["globalScore"].AsInt64(), early["globalScore"].AsInt64());

    // The window lasts two days: past it, and without a session, the score is the same at any later hour.
    token.clear();
    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 49 * kHour));
    const JsonValue ended = Scores();
    ASSERT_FALSE(ended.Has("error")) << ended.ToString();
    EXPECT_EQ(PointsOf(ended, userId), 80);
    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 200 * kHour));
    EXPECT_EQ(Scores()["globalScore"], ended["globalScore"]);
}

TEST_F(CommunityEventFunctions, KeptPointsSurviveTheItemsRemovalAndNeverGoDown) {
    LogIn(WithEvent(kStart, 120, 3));  // 50 + 120 + 120
    EXPECT_EQ(PointsOf(Scores(), userId), 290);
    // A record whose item is gone, or lower, takes nothing from what was kept.
    server.SubmitCheckpoint({token, sessionId, {}, WithEvent(kStart, 0, 1)});
    server.SaveCheckpoints();
    EXPECT_EQ(PointsOf(Scores(), userId), 290);
    // Another window of the same event is another run.
    EXPECT_EQ(PointsOf(Scores(kStart - 7 * 24 * kHour), userId), -1);
}

TEST_F(CommunityEventFunctions, RefusesAnUnknownEventAndAWindowNotBegun) {
    LogIn(WithEvent(kStart, 30, 1));
    EXPECT_EQ(Scores(kStart, 12345)["error"]["errorCode"].AsInt(), 8);
    EXPECT_EQ(Scores(kStart + 100 * kHour)["error"]["errorCode"].AsInt(), 5);
    EXPECT_EQ(Post("ProcessCommunityEventRequest",
                   JsonValue::Object({{"method", "GetCommunityEventScores"}}))["error"]["errorCode"]
                  .AsInt(),
              5);
}

}  // namespace
