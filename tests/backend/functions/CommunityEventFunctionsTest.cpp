#include <gmock/gmock.h>

#include "tests/backend/functions/EventFunctionsFixture.h"

namespace {

constexpr std::int64_t kStart = 1'749'469'500'000;  // Monday 9 June 2025, 11:45 UTC.
constexpr std::int64_t kHour = 3'600'000;
constexpr int kEvent = 730100;

/// A player whose record holds a community event item of that start, unspent points and level.
Backend::Snapshot WithEvent(std::int64_t startTime, int points, int level) {
    return EventFunctionsFixture::WithItem("CommunityEventItemNode", kEvent, startTime, points, level);
}

class CommunityEventFunctions : public EventFunctionsFixture {
protected:
    CommunityEventFunctions() { Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 2 * kHour)); }

    JsonValue Scores(std::int64_t startTime = kStart, int eventId = kEvent) {
        return Post(
            "ProcessCommunityEventRequest",
            JsonValue::Object({{"method", "GetCommunityEventScores"}, {"eventId", eventId}, {"startTime", startTime}}));
    }

    std::int64_t PointsOf(const JsonValue& answer, const std::string& user) {
        return EventFunctionsFixture::PointsOf(answer, user, "communityEventPoints");
    }

    static std::int64_t Sum(const JsonValue& answer) {
        std::int64_t sum = 0;
        for (const JsonValue& score : answer["scores"].Items()) {
            sum += score["communityEventPoints"].AsInt64();
        }
        return sum;
    }
};

TEST_F(CommunityEventFunctions, ThePlayerAndTheNeighboursBuildTheGlobalScoreWhichStopsGrowingAtTheWindowsEnd) {
    // Level 2 with 30 unspent: the 50 of level 1 and the 30.
    LogIn(WithEvent(kStart, 30, 2));
    NeighboursServeAt(kStart - kHour);
    NeighboursServeAt(kStart + kHour);
    const JsonValue early = Scores();
    ASSERT_FALSE(early.Has("error")) << early.ToString();
    EXPECT_EQ(PointsOf(early, userId), 80);
    EXPECT_EQ(early["scores"][0]["communityEventId"].AsInt(), kEvent);
    EXPECT_GT(early["scores"].Items().size(), 1u);
    EXPECT_EQ(early["globalScore"].AsInt64(), Sum(early));

    // What they serve in their towns counts from the window's start on, and only while it is open.
    NeighboursServeAt(kStart + 19 * kHour);
    Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + 20 * kHour));
    const JsonValue later = Scores();
    EXPECT_GT(later["globalScore"].AsInt64(), early["globalScore"].AsInt64());
    NeighboursServeAt(kStart + 47 * kHour);

    // The window lasts 46 hours: past it, and without a session, the score is the same at any later hour.
    player.token.clear();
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
    server.SubmitCheckpoint({player.token, player.sessionId, {}, WithEvent(kStart, 0, 1)});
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
