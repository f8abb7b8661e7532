/*
 * Sends bingo requests to a server as one logged-in player on a frozen clock, and checks when his
 * group exists and when its final standings can be read. The clock begins two hours into the fair
 * and moves only when a test sets a new offset from the start. A group's snapshot is refused with
 * 529 during the fair and just after its end, then gives scores that stay the same. Code 528
 * answers a start for which the player has no group.
 */
#include <gmock/gmock.h>

#include "tests/backend/functions/EventFunctionsFixture.h"

namespace {

constexpr int kFair = 720100;
constexpr std::int64_t kStart = 1'749'031'200'000;  // Wednesday 4 June 2025, 10:00 UTC.
constexpr std::int64_t kMinute = 60'000;

/// A player whose record holds a bingo item of that start, points and level.
Backend::Snapshot WithFair(std::int64_t startTime, int points, int level) {
    return EventFunctionsFixture::WithItem("BingoEventItemNode", kFair, startTime, points, level);
}

class BingoEventFunctions : public EventFunctionsFixture {
protected:
    BingoEventFunctions() { At(2 * 60 * kMinute); }

    static void At(std::int64_t sinceStart) { Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + sinceStart)); }

    JsonValue Ask(const char* method, JsonValue parameters = JsonValue::Object()) {
        parameters.Set("method", method);
        return Post("ProcessBingoEventRequest", std::move(parameters));
    }

    JsonValue Snapshot(std::int64_t startTime) {
        return Ask("GetBingoGroupSnapshot", JsonValue::Object({{"eventId", kFair}, {"startTime", startTime}}));
    }

    // The end goes in as a journal command, not as a bingo request. The fixture's Journal sends a
    // bare method name, while this command also carries the event id, so the batch is built here.
    void EndFair() {
        const JsonValue end = JsonValue::Object({{"method", "EndBingoEvent"}, {"eventId", kFair}});
        Post("ProcessValidationBatch", JsonValue::Object({{"batch", JsonValue::Array({end})}}));
    }
};

TEST_F(BingoEventFunctions, APlayerPastTheThresholdStandsAmongTheNeighboursUntilTheFrozenEnd) {
    // Level 3 with 40 points: the 300 and 600 of the levels below and the 40, well past the threshold of 100.
    LogIn(WithFair(kStart, 40, 3));
    const JsonValue live = Ask("GetBingoGroup");
    ASSERT_FALSE(live.Has("error")) << live.ToString();
    EXPECT_EQ(PointsOf(live, userId), 940);
    EXPECT_GE(live["scores"].Items().size(), 2u);
    EXPECT_EQ(Snapshot(kStart)["error"]["errorCode"].AsInt(), 529) << "the fair is still on";

    // The end is posted while the clock still stands at two hours, so the next two reads come one
    // minute and one hour after it.
    EndFair();
    At(2 * 60 * kMinute + kMinute);
    EXPECT_EQ(Snapshot(kStart)["error"]["errorCode"].AsInt(), 529) << "the standings are not final yet";
    At(3 * 60 * kMinute);
    const JsonValue frozen = Snapshot(kStart);
    ASSERT_FALSE(frozen.Has("error")) << frozen.ToString();
    EXPECT_EQ(PointsOf(frozen, userId), 940);
    At(30 * 60 * kMinute);
    EXPECT_EQ(Snapshot(kStart)["scores"], frozen["scores"]) << "the neighbours stopped growing at the end";

    EXPECT_EQ(Snapshot(kStart + kMinute)["error"]["errorCode"].AsInt(), 528) << "no group of another fair";
}

TEST_F(BingoEventFunctions, BelowTheThresholdThereIsNoGroupAndWithoutAFairNone) {
    // Level 1 has no levels below it to add, so the total is 60, short of the threshold of 100.
    LogIn(WithFair(kStart, 60, 1));
    const JsonValue answer = Ask("GetBingoGroup");
    EXPECT_TRUE(answer["scores"].Items().empty()) << answer.ToString();
    EXPECT_EQ(Snapshot(kStart)["error"]["errorCode"].AsInt(), 528);
    EXPECT_EQ(Ask("GetBingoGroupSnapshot", JsonValue::Object({{"eventId", kFair}}))["error"]["errorCode"].AsInt(), 5)
        << "the start is missing";
}

}  // namespace
