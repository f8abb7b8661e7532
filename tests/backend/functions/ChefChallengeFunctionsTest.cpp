#include <gmock/gmock.h>

#include "backend/Server.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/net/HttpRequest.h"

namespace {

constexpr std::int64_t kStart = 1'749'290'400'000;  // Saturday 7 June 2025, 10:00 UTC.
constexpr std::int64_t kHour = 3'600'000;

/// A player whose record holds a chef challenge item of that start, heat and level.
Backend::Snapshot WithChallenge(std::int64_t startTime, int points, int level) {
    const JsonValue item = JsonValue::Object({{"_t", "ChefChallengeItemNode"},
                                              {"id", 620001},
                                              {"uid", 7},
                                              {"points", points},
                                              {"level", level},
                                              {"startTime", startTime}});
    return {JsonValue::Object({{"items", JsonValue::Array({item})}}).ToString(), JsonValue::Object({{"level", 6}})};
}

class ChefChallengeFunctions : public testing::Test {
protected:
    ChefChallengeFunctions() { Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 2 * kHour)); }
    ~ChefChallengeFunctions() override { Clock::Reset(); }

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

    JsonValue Ask(const char* method, JsonValue parameters = JsonValue::Object()) {
        parameters.Set("method", method);
        return Post("ProcessChefChallengeRequest", std::move(parameters));
    }

    void Journal(const char* command) {
        const JsonValue batch = JsonValue::Array({JsonValue::Object({{"method", command}})});
        Post("ProcessValidationBatch", JsonValue::Object({{"batch", batch}}));
    }

    std::int64_t PointsOf(const JsonValue& answer, const std::string& user) {
        for (const JsonValue& score : answer["scores"].Items()) {
            if (score["userId"].AsString() == user) {
                return score["points"].AsInt64();
            }
        }
        return -1;
    }

    Files::Path file = Files::DataFolder() / "backend.sqlite";
    Backend::Server server{file};
    std::string token;
    std::string userId;
    int sessionId = 0;
    int requestId = 1;
};

TEST_F(ChefChallengeFunctions, APlayerPastTheThresholdStandsAmongTheNeighboursUntilTheFrozenEnd) {
    // Level 2 with 80 heat: the 100 of level 1 and the 80, past the threshold of 150.
    LogIn(WithChallenge(kStart, 80, 2));
    const JsonValue live = Ask("GetChallengeGroup");
    ASSERT_FALSE(live.Has("error")) << live.ToString();
    EXPECT_EQ(PointsOf(live, userId), 180);
    EXPECT_GE(live["scores"].Items().size(), 2u);

    EXPECT_EQ(
        Ask("GetChallengeGroupSnapshot", JsonValue::Object({{"startTime", kStart}}))["error"]["errorCode"].AsInt(),
        529);
    Journal("EndChefChallenge");
    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 3 * kHour));
    const JsonValue frozen = Ask("GetChallengeGroupSnapshot", JsonValue::Object({{"startTime", kStart}}));
    ASSERT_FALSE(frozen.Has("error")) << frozen.ToString();
    EXPECT_EQ(PointsOf(frozen, userId), 180);
    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 30 * kHour));
    EXPECT_EQ(Ask("GetChallengeGroupSnapshot", JsonValue::Object({{"startTime", kStart}}))["scores"], frozen["scores"]);

    EXPECT_EQ(Ask("GetChallengeGroupSnapshot", JsonValue::Object({{"startTime", kStart + kHour}}))["error"]["errorCode"]
                  .AsInt(),
              528);
}

TEST_F(ChefChallengeFunctions, BelowTheThresholdThereIsNoGroupAndWithoutAChallengeNone) {
    LogIn(WithChallenge(kStart, 40, 1));
    const JsonValue answer = Ask("GetChallengeGroup");
    EXPECT_TRUE(answer["scores"].Items().empty()) << answer.ToString();
    EXPECT_EQ(Ask("GetChallengeGroupSnapshot", JsonValue::Object())["error"]["errorCode"].AsInt(), 5);
}

}  // namespace
