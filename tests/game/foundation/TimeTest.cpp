/*
 * Checks the game's clock, which follows a server's time, and the helpers that format durations
 * and dates. The fixture freezes the underlying clock, so time passes just where a test advances
 * it, and TearDown releases it for later tests. NowUtc holds one value through a frame, so an
 * advance shows after the next step, while setting the server's time or an offset shows at once.
 */
#include "engine/base/Clock.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "tests/support/FoundationTesting.h"

namespace {

using namespace Utils::TimeUtils;
constexpr auto kLetters = Utils::TimeUnitStringFormat::OneLetterAbbreviation;

struct GameClockTest : testing::Test {
    void SetUp() override { Clock::Freeze(start); }
    void TearDown() override { Clock::Reset(); }

    const DateTime start{2024, 6, 1, 12};
    DateTimeManager* clock = SceneObject::Create("Clock")->Add<DateTimeManager>();
};

TEST_F(GameClockTest, HoldsStillWithinAFrameAndFollowsTheServer) {
    EXPECT_EQ(NowUtc(), start);
    Clock::Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(NowUtc(), start);
    FrameLoop::Step();
    EXPECT_EQ(NowUtc(), start.AddSeconds(5));

    clock->SetServerDateTime(start.AddSeconds(95.5));
    EXPECT_EQ(NowUtc(), start.AddSeconds(95.5));
    // The clock stands at 5 seconds and the server at 95.5, a lead of 90.5. The offset is added to
    // that lead and cancels it.
    clock->SetTimeOffset(-90.5f);
    EXPECT_EQ(NowUtc(), Clock::UtcNow());
}

TEST_F(GameClockTest, TimersRunByTheServersTime) {
    clock->SetServerDateTime(start.AddHours(2));
    std::string rung;
    const auto ring = [&](char name) { return [&rung, name] { rung += name; }; };
    Utils::SceneObjectUtils::WaitAndCallFunction(clock, ring('b'), start.AddHours(3));
    // This moment has already come by the server's time, so the function runs within the call. The
    // other waits one more hour, although it was registered first.
    Utils::SceneObjectUtils::WaitAndCallFunction(clock, ring('a'), start.AddHours(2));
    EXPECT_EQ(rung, "a");
    Clock::Advance(TimeSpan::FromHours(1));
    FoundationTesting::RunFor(0.2f);
    EXPECT_EQ(rung, "ab");
}

TEST(TimeUtilsTest, FormatsDurations) {
    using TimeFormatUtils::FormatTime;
    EXPECT_EQ(FormatTime(90061, 2, false, true, kLetters), "1d 1h");
    // 86430 is one day and 30 seconds. The zeros stay because the seconds left over are not zero,
    // whereas the exact hour below drops its zeros unless the third argument asks for them.
    EXPECT_EQ(FormatTime(86430, 3, false, true, kLetters), "1d 0h 0m");
    EXPECT_EQ(FormatTime(3600, 3, false, true, kLetters), "1h");
    EXPECT_EQ(FormatTime(3600, 3, true, true, kLetters), "1h 0m 0s");
    EXPECT_EQ(FormatTime(0, 3, false, true, kLetters), "0s");
    EXPECT_EQ(FormatTime(59, 3, true, false, kLetters), "");

    EXPECT_EQ(GetTimeStringInHoursOrMinutesOrSeconds(60, kLetters), "60s");
    // The larger unit starts just past the limit and rounds up: 60 still reads as seconds, 61 as
    // two minutes.
    EXPECT_EQ(GetTimeStringInHoursOrMinutesOrSeconds(61, Utils::TimeUnitStringFormat::Normal), "2 min");
    EXPECT_EQ(GetTimeStringInDaysOrHoursOrMinutes(86400, kLetters), "24h");
    EXPECT_EQ(GetTimeStringInDaysOrHoursOrMinutes(86401, kLetters), "2d");

    // 90184 seconds are 1 day, 1 hour, 3 minutes and 4 seconds; the day is left out.
    EXPECT_EQ(TimeUtilsEx::FormatHHMMSS(TimeSpan::FromSeconds(90184), false), "01:03:04");
    EXPECT_EQ(TimeUtilsEx::FormatHHMMSS(TimeSpan::FromSeconds(-75), true), "00:00:00");
}

/// An event's countdown rounds up, so that it reads 0s only at the moment itself, and a minute before it reads a
/// minute.
TEST(TimeUtilsTest, ACountdownReadsNoLessThanTheTimeLeft) {
    using TimeFormatUtils::FormatCountdown;
    const std::vector<std::pair<double, std::string>> cases = {
        {60, "1m 0s"},
        {59.98, "1m 0s"},
        {59.0, "59s"},
        {0.02, "1s"},
        {0, "0s"},
        {-1, "0s"},
        {45 * 3600 - 0.5, "1d 21h 0m"},
        {7199.2, "2h 0m 0s"},
    };
    for (const auto& [left, shown] : cases) {
        EXPECT_EQ(FormatCountdown(left), shown) << left << " seconds left";
    }
}

TEST(TimeUtilsTest, AWeekBelongsToTheYearOfItsThursday) {
    // This Tuesday's week has its Thursday on 2 January 2025, so it is week 1 of 2025. 1 January
    // 2021 is a Friday after a Thursday in 2020, hence week 53 of 2020.
    EXPECT_EQ(GetIso8601YearWeek({2024, 12, 31}), "202501");
    EXPECT_EQ(GetIso8601YearWeek({2025, 1, 5}), "202501");
    EXPECT_EQ(GetIso8601YearWeek({2024, 12, 29}), "202452");
    EXPECT_EQ(GetIso8601YearWeek({2021, 1, 1}), "202053");
}

TEST(TimeUtilsTest, MillisecondsAreCutTowardZero) {
    // 5000 ticks are half a millisecond, so rounding down would give -1.
    EXPECT_EQ(GetMillisecondsSinceEpoch(EPOCH - TimeSpan::FromTicks(5000)), 0);
}

}  // namespace
