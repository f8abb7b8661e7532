#include <gmock/gmock.h>

#include <chrono>
#include <limits>

#include "tests/backend/functions/EventFunctionsFixture.h"

namespace {

constexpr std::int64_t kStart = 1'749'290'400'000;  // Saturday 7 June 2025, 10:00 UTC.
constexpr std::int64_t kHour = 3'600'000;

/// A player whose record holds a chef challenge item of that start, heat and level.
Backend::Snapshot WithChallenge(std::int64_t startTime, int points, int level) {
    return EventFunctionsFixture::WithItem("ChefChallengeItemNode", 620001, startTime, points, level);
}

class ChefChallengeFunctions : public EventFunctionsFixture {
protected:
    ChefChallengeFunctions() { Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 2 * kHour)); }

    JsonValue Ask(const char* method, JsonValue parameters = JsonValue::Object()) {
        parameters.Set("method", method);
        return Post("ProcessChefChallengeRequest", std::move(parameters));
    }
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

// The last level repeats, so a record may claim a level far past any that play reaches: the server counts its heat at
// once, rather than level by level while every other player waits for the disk.
TEST_F(ChefChallengeFunctions, AClaimOfTheHighestLevelIsCountedAtOnce) {
    LogIn(WithChallenge(kStart, 10, std::numeric_limits<int>::max()));
    const auto started = std::chrono::steady_clock::now();
    const JsonValue live = Ask("GetChallengeGroup");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    ASSERT_FALSE(live.Has("error")) << live.ToString();
    const std::int64_t levelsPastTheFifth = std::numeric_limits<int>::max() - 1 - 5;
    EXPECT_EQ(PointsOf(live, userId), 10 + 100 + 200 + 350 + 500 + 800 + levelsPastTheFifth * 800);
}

}  // namespace
